/*
 * Reads resource files under "ZEBO_RSC/" below the base path and extracts either numbered list n
 * or the text of one coded section. Both readers load the file through lies_resource, which
 * reports a missing file itself before returning nothing. Lines are compared without their
 * trailing blanks and tabs, and "#-1" stops either scan.
 */
#include "masks/resource_listen.h"

#include <cctype>

#include "dienste/basis.h"
#include "masks/aktion_hilfen.h"
#include "masks/knopf_ziffer.h"

namespace zebo::masken {

namespace {

// Line cap passed to lies_text_datei for every resource file.
constexpr std::size_t hoechstens_zeilen = 9999;

std::optional<std::vector<std::string>> lies_resource(const std::string& datei) {
    auto z = lies_text_datei(basis_pfad("ZEBO_RSC/" + datei), hoechstens_zeilen);
    if (!z) melde_fehlende_resource(datei);
    return z;
}

std::string ohne_blanks_hinten(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

// "#-1" followed by blanks or tabs still counts as the end of the file.
bool ist_ende(const std::string& z) { return ohne_blanks_hinten(z) == "#-1"; }

// The number of a list mark "#n", "#n$" (1 to 3 digits); nothing for another line.
std::optional<int> listen_marke(const std::string& zeile, bool& oem) {
    std::string z = ohne_blanks_hinten(zeile);
    if (z.size() < 2 || z[0] != '#') return std::nullopt;
    // The flag is set before the digits are checked, so it may be true even when the line turns
    // out not to be a mark.
    oem = z.back() == '$';
    if (oem) z.pop_back();
    // Blanks between the digits and "$" are stripped again, so "#7 $" gives 7 with oem set.
    const std::string zahl = ohne_blanks_hinten(z.substr(1));
    // "#1234" or "#$" is not a mark.
    if (zahl.empty() || zahl.size() > 3) return std::nullopt;
    for (char c : zahl)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stoi(zahl);
}

}  // namespace

std::optional<resource_liste> lies_resource_liste(const std::string& datei, int n) {
    const auto zeilen = lies_resource(datei);
    if (!zeilen) return std::nullopt;
    resource_liste liste;
    bool drin = false;
    for (const std::string& z : *zeilen) {
        if (ist_ende(z)) break;
        if (!z.empty() && z[0] == '#') {
            // Once list n has begun, any line starting with '#' ends it, even one that is not a
            // valid mark.
            if (drin) break;
            bool oem = false;
            const auto nr = listen_marke(z, oem);
            if (nr && *nr == n) {
                drin = true;
                liste.oem_schrift = oem;
            }
            continue;
        }
        // Entries lose trailing blanks; empty lines inside the list stay as empty entries.
        if (drin) liste.eintraege.push_back(ohne_blanks_hinten(z));
    }
    return liste;
}

int lies_abschnitt(const std::string& datei, int n, std::string& text) {
    const auto zeilen = lies_resource(datei);
    if (!zeilen) return 0;
    const std::string anfang = "#" + kodiere_knopfziffer(n), naechster = "#" + kodiere_knopfziffer(n + 1);
    // Only two-character codes are accepted; anything else is reported as a missing section.
    if (anfang.size() != 3 || naechster.size() != 3) return -1;
    bool drin = false;
    std::string letzte;
    for (const std::string& roh : *zeilen) {
        const std::string z = ohne_blanks_hinten(roh);
        if (ist_ende(z)) return -1;
        if (!drin) {
            // Lines before the start mark are skipped; once it is found, drin stays true.
            drin = z == anfang;
            continue;
        }
        if (z == naechster) {
            // Only the last line before the next mark is returned, with its trailing blanks kept:
            // a section "a", "b" gives "b". A next mark directly after the start mark gives an
            // empty text with result 1.
            text = letzte;
            return 1;
        }
        letzte = roh;
    }
    // The file ended with neither "#-1" nor the next mark.
    return -1;
}

}  // namespace zebo::masken
