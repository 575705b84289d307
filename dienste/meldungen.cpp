// The six message boxes and the two choice boxes of the workbench.
#include "dienste/meldungen.h"

#include <vector>

#include "resources/resourcen.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/utf8.h"

namespace zebo {

// Set while any box of this file is open. Each box saves the value it finds and restores it
// afterwards, so a box opened while another is open leaves the flag set until the outer one
// closes.
bool modale_meldung_offen = false;

namespace {

const char* const box_titel = "ZEBO";

// Shows one box with the flag set for the time it is open (boxes may nest).
int zeige_box(plattform::hwnd besitzer, const std::string& text, unsigned art) {
    // Restoring the saved value instead of writing false keeps the flag set for an outer box that
    // is still open.
    const bool vorher = modale_meldung_offen;
    modale_meldung_offen = true;
    const int antwort = plattform::meldungs_box(besitzer, text, box_titel, art);
    modale_meldung_offen = vorher;
    return antwort;
}

}  // namespace

void warnung(const std::string& text) {
    // The answer of an OK box is dropped; the three warnings differ only in the modality bit and,
    // for besitzer_warnung, in the owner window.
    zeige_box(rahmen_fenster(), text, plattform::MB_OK | plattform::MB_AUSRUFE | plattform::MB_ANWENDUNG);
}

void task_warnung(const std::string& text) {
    zeige_box(rahmen_fenster(), text, plattform::MB_OK | plattform::MB_AUSRUFE | plattform::MB_TASK);
}

void besitzer_warnung(plattform::hwnd besitzer, const std::string& text) {
    zeige_box(besitzer, text, plattform::MB_OK | plattform::MB_AUSRUFE | plattform::MB_SYSTEM);
}

// Returns the platform's answer code unchanged, so callers compare it with ID_JA or ID_NEIN.
int frage(const std::string& text) {
    return zeige_box(rahmen_fenster(), text,
                     plattform::MB_JA_NEIN | plattform::MB_FRAGE | plattform::MB_ANWENDUNG);
}

int task_frage(const std::string& text) {
    return zeige_box(rahmen_fenster(), text,
                     plattform::MB_JA_NEIN | plattform::MB_FRAGE | plattform::MB_TASK);
}

int task_frage_mit_abbruch(const std::string& text) {
    return zeige_box(rahmen_fenster(), text,
                     plattform::MB_JA_NEIN_ABBRECHEN | plattform::MB_FRAGE | plattform::MB_TASK);
}

// ------------------------------------------------------------ choice boxes

namespace {

// Both limits count characters with utf8_laenge, not bytes, so a label of 18 umlauts passes
// although it takes more bytes.
constexpr std::size_t max_text_zeichen = 504;
constexpr std::size_t max_knopf_zeichen = 18;
// Text fields are 711..716; buttons are numbered from 717, so three buttons are 717..719 and four
// are 717..720.
constexpr int erstes_textfeld = 711;
constexpr int textfeld_zahl = 6;
constexpr int erster_knopf = 717;
// dlg_ende codes: button n ends with knopf_code + n, so that closing the box
// without a button (ID_ABBRECHEN) cannot be mistaken for button 2.
constexpr int knopf_code = 100;

// Splits at every '+' and keeps empty pieces: "a++b" gives "a", "", "b"; "" gives one empty line;
// a trailing '+' adds an empty last line.
std::vector<std::string> zerlege_an_plus(const std::string& text) {
    std::vector<std::string> zeilen;
    std::string::size_type anfang = 0;
    for (;;) {
        const auto plus = text.find('+', anfang);
        zeilen.push_back(text.substr(anfang, plus == std::string::npos ? std::string::npos : plus - anfang));
        if (plus == std::string::npos) return zeilen;
        anfang = plus + 1;
    }
}

// Returns 0 without showing anything when a length limit is exceeded or the dialog template is not
// found. The caller must pass at least one button, because knoepfe.back() is read when hiding is
// asked for.
int zeige_auswahl(int dialog_id, const std::string& text, const std::vector<std::string>& knoepfe,
                  bool leeren_letzten_verstecken) {
    if (utf8_laenge(text) > max_text_zeichen) return 0;
    for (const auto& k : knoepfe)
        if (utf8_laenge(k) > max_knopf_zeichen) return 0;
    const plattform::dialog_vorlage* vorlage = res::dialog(dialog_id);
    if (!vorlage) return 0;

    const std::vector<std::string> zeilen = zerlege_an_plus(text);
    // The lambda captures zeilen and knoepfe by reference, so it must not be called after
    // zeige_auswahl returns.
    auto prozedur = [&](plattform::hwnd dlg, unsigned msg, plattform::wparam wp, plattform::lparam) {
        if (msg == plattform::N_INIT_DIALOG) {
            // Bottom up: the last line in 716; more than six lines show the last six.
            int feld = erstes_textfeld + textfeld_zahl - 1;
            for (auto z = zeilen.rbegin(); z != zeilen.rend() && feld >= erstes_textfeld; ++z, --feld)
                plattform::dlg_setze_text(dlg, feld, *z);
            for (; feld >= erstes_textfeld; --feld) plattform::dlg_setze_text(dlg, feld, "");
            for (std::size_t i = 0; i < knoepfe.size(); ++i)
                plattform::dlg_setze_text(dlg, erster_knopf + static_cast<int>(i), knoepfe[i]);
            // Only the last button can be hidden, and only when its label is exactly empty.
            if (leeren_letzten_verstecken && knoepfe.back().empty())
                plattform::dlg_zeigen(dlg, erster_knopf + static_cast<int>(knoepfe.size()) - 1, false);
            return true;
        }
        if (msg == plattform::N_BEFEHL) {
            const int id = plattform::lo_wort(wp);
            // Example: a click on control 718 gives nummer 2. Any other id falls through to false.
            const int nummer = id - erster_knopf + 1;
            if (nummer >= 1 && nummer <= static_cast<int>(knoepfe.size())) {
                plattform::dlg_ende(dlg, knopf_code + nummer);
                return true;
            }
        }
        return false;
    };
    const bool vorher = modale_meldung_offen;
    modale_meldung_offen = true;
    const int ergebnis = plattform::dialog_box(*vorlage, rahmen_fenster(), prozedur);
    modale_meldung_offen = vorher;
    // Button 2 ends the dialog with 102, giving 2; any result outside 101..100 plus the button
    // count becomes 0.
    const int nummer = ergebnis - knopf_code;
    return nummer >= 1 && nummer <= static_cast<int>(knoepfe.size()) ? nummer : 0;
}

}  // namespace

int auswahl_box(const std::string& text, const std::string& k1, const std::string& k2,
                const std::string& k3) {
    // Dialog 710 hides an empty third label, so passing "" for k3 gives a two-button box.
    return zeige_auswahl(710, text, {k1, k2, k3}, true);
}

int auswahl_box4(const std::string& text, const std::string& k1, const std::string& k2,
                 const std::string& k3, const std::string& k4) {
    // Dialog 709 never hides a button; an empty label still shows an empty button.
    return zeige_auswahl(709, text, {k1, k2, k3, k4}, false);
}

}  // namespace zebo
