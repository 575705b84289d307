/*
 * Two helpers of the mask: the field places a number needs, and a file name given a new extension.
 */
#include "dataentry/definition.h"

namespace zebo::dateneingabe {

int ziffern(std::int64_t wert) {
    if (wert < 0) return ziffern(-wert) + 1;  // the sign takes a place in the field too
    int n = 0;
    for (; wert > 0; wert /= 10) ++n;
    return n;
}

std::string ersetze_erweiterung(const std::string& name, const std::string& erweiterung) {
    const std::size_t schnitt = name.find_last_of('/');
    const std::size_t anfang = schnitt == std::string::npos ? 0 : schnitt + 1;
    const std::size_t punkt = name.find_last_of('.');
    // Only a dot after the last "/" counts: "a.b/maske" with "dat" gives "a.b/maske.dat".
    if (punkt == std::string::npos || punkt < anfang) return name + "." + erweiterung;
    return name.substr(0, punkt + 1) + erweiterung;
}

}  // namespace zebo::dateneingabe
