/*
 * Finds the help file under the program folder named in the shared block, reads one numbered
 * section and shows it in a list box dialog. Lines are trimmed by sichtbarer_teil and converted
 * for display. Only lines between the section's mark and the next section's mark are kept.
 */
#include "converter/fenster/hilfe_dialog.h"

#include <fstream>

#include "converter/fenster/block_zugriff.h"
#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "converter/konvertierung.h"
#include "zeichensatz/zeichensatz.h"
#include "plattform/os.h"

namespace zebo::zebosps {

using namespace plattform;

namespace {

// The shown text of a line: up to 0xFF, without the CR of a CR LF file, at most 85 characters.
std::string sichtbarer_teil(std::string zeile) {
    const auto ff = zeile.find('\xFF');
    if (ff != std::string::npos) zeile.resize(ff);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.size() > hilfe_zeilen_breite) zeile.resize(hilfe_zeilen_breite);
    return zeile;
}

std::string fuer_liste(std::string zeile) {
    // Converts from the OEM code page to ANSI, then to UTF-8 for the list box.
    oem_nach_ansi(zeile);
    return ansi_nach_utf8(zeile);
}

}  // namespace

std::string hilfe_pfad(const std::string& programmordner) {
    return finde_pfad(programmordner, "zebo_sps/zebosps.hlp");
}

std::optional<std::vector<std::string>> lies_hilfe_abschnitt(const std::string& datei, int abschnitt) {
    if (ist_verzeichnis(datei)) return std::nullopt;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    // Marks are compared only by the character after '#'. Section 1 starts at "#1" and ends at
    // "#2".
    const char eigene = static_cast<char>('0' + abschnitt);
    const char naechste = static_cast<char>('1' + abschnitt);
    std::vector<std::string> zeilen;
    bool im_abschnitt = false;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        zeile = sichtbarer_teil(std::move(zeile));
        if (!zeile.empty() && zeile[0] == '#') {
            const char ziffer = zeile.size() > 1 ? zeile[1] : '\0';
            // A "#" line of another section, before or inside this one, is skipped and does not
            // end the section. Without a next mark, reading goes on to the file end.
            if (im_abschnitt && ziffer == naechste) break;
            if (ziffer == eigene) im_abschnitt = true;
            continue;
        }
        if (im_abschnitt) zeilen.push_back(fuer_liste(zeile));
    }
    return zeilen;
}

void zeige_hilfe(hwnd besitzer, int abschnitt) {
    std::vector<std::string> zeilen;
    const auto ordner = lies_spss_block();
    // No block and no readable file both lead to the message and an empty list; the dialog still
    // opens.
    const auto gelesen = ordner ? lies_hilfe_abschnitt(hilfe_pfad(*ordner), abschnitt) : std::nullopt;
    if (gelesen)
        zeilen = *gelesen;
    else
        meldungs_box(besitzer, text_hilfe_fehlt, konverter::titel_fehler, MB_OK | MB_AUSRUFE);
    dialog_box(*vorlage(IDD_HILFE), besitzer, [&zeilen](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            for (const std::string& z : zeilen) dlg_liste_hinzu(dlg, IDC_HILFE_LISTE, z);
            return true;
        }
        if (msg == N_BEFEHL && lo_wort(wp) == IDC_HILFE_BEENDEN) {
            dlg_ende(dlg, IDC_OK);
            return true;
        }
        return false;
    });
}

}  // namespace zebo::zebosps
