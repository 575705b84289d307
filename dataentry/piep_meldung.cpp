/*
 * Beeps through the platform first, then shows the text as a warning.
 */
#include "dataentry/piep_meldung.h"

#include "dienste/meldungen.h"
#include "plattform/plattform.h"

namespace zebo::dateneingabe {

void piep_meldung(const std::string& text) {
    plattform::piep();
    warnung(text);
}

}  // namespace zebo::dateneingabe
