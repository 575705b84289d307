// The character-mode step after loading: texts are converted between the OEM
// and the ANSI code page according to their kind and their save mark, so that
// a text is never converted twice.
#include <algorithm>

#include "zeichensatz/ascii.h"
#include "zeichensatz/zeichensatz.h"
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "textwin/datei_intern.h"

namespace zebo::datei_intern {

namespace {

constexpr std::int32_t programm_marke_spalte = 8;   // character 9 of the header
constexpr std::int32_t ergebnis_marke_spalte = 19;  // "ZEBO-Ergebnisdatei +"
constexpr std::size_t grafik_spalte = 49;           // character 50 of a graph-data line

// Folder and name equal, and the extension in its first three characters.
bool ist_hilfe_text_datei(const std::string& pfad) {
    const std::string soll = klein(basis_pfad("PROGS/ZeboHilfe.hlp"));
    const std::string ist = klein(pfad);
    const auto punkt = soll.rfind('.');
    return ist.compare(0, punkt + 4, soll, 0, punkt + 4) == 0 && ist.size() >= punkt + 4;
}

template <typename F>
void jede_zeile(int id, F umwandeln) {
    const std::int64_t letzte = letzte_zeile_von(id);
    for (std::int64_t i = 0; i <= letzte; ++i) {
        std::string t = zeile_als_text(id, i);
        if (t.empty()) continue;
        umwandeln(t);
        std::copy(t.begin(), t.end(), zeile_von(id, i));
    }
}

// ANSI bytes that slipped into an OEM result are turned into their OEM bytes.
void repariere(std::string& t) {
    const std::string alt = t;
    const bool grafik_zeile = alt.size() > grafik_spalte && alt[grafik_spalte] == '*';
    auto allein = [&](std::size_t k) {
        const char c = alt[k];
        return !(k > 0 && alt[k - 1] == c) && !(k + 1 < alt.size() && alt[k + 1] == c);
    };
    for (std::size_t k = 0; k < alt.size(); ++k) {
        const auto c = static_cast<unsigned char>(alt[k]);
        int neu = -1;
        switch (c) {
            case 196: neu = allein(k) ? 142 : -1; break;
            case 220: neu = allein(k) ? 154 : -1; break;
            case 214: neu = 153; break;
            case 228: neu = 132; break;
            case 252: neu = 129; break;
            case 223: neu = 225; break;
            case 247: neu = 246; break;
            case 216: neu = 157; break;
            case 166: neu = '|'; break;
            case 246: neu = (k > 0 && !grafik_zeile) ? 148 : -1; break;
            default: break;
        }
        if (neu >= 0) t[k] = static_cast<char>(neu);
    }
}

void loesche_marke(int id, std::int64_t zeile_nr, std::int32_t spalte) {
    if (letztpos_von(id, zeile_nr) >= spalte) schreibe_an(id, zeile_nr, spalte, " ");
}

void loesche_programm_marke(int id) { loesche_marke(id, 0, programm_marke_spalte); }

bool hat_synprg_plus(int id) {
    return zeile_als_text(id, 0).rfind("#SynPrg +", 0) == 0;
}

void oem_modus(int id, char programm_marke, char ergebnis_mark) {
    if (programm_marke == '+' || ergebnis_mark == '+') jede_zeile(id, [](std::string& t) { ansi_nach_oem(t); });
    // The mark belongs to the file of a run, never to the text in a window.
    if (programm_marke != 0) loesche_programm_marke(id);
    if (ergebnis_mark == '+') loesche_marke(id, 1, ergebnis_marke_spalte);
}

void ansi_modus(int id, const std::string& pfad, char programm_marke, char ergebnis_mark) {
    if (ist_hilfe_text_datei(pfad)) return;
    if (programm_marke == '+') {
        loesche_programm_marke(id);
        return;
    }
    const TextKind art = text_art(id);
    const bool ergebnis = art == TextKind::ergebnis;
    const bool generiert = art == TextKind::generiertes_programm;
    if ((ergebnis && ergebnis_mark == '+') || (generiert && hat_synprg_plus(id))) {
        jede_zeile(id, [](std::string& t) {
            repariere(t);
            oem_nach_ansi(t);
        });
        // The converted text must not be converted again at its next load.
        if (ergebnis) loesche_marke(id, 1, ergebnis_marke_spalte);
        if (generiert) loesche_programm_marke(id);
        return;
    }
    if ((ergebnis || generiert) && ergebnis_mark != '*' && !ist_synprg_mit_marke(id)) return;
    if (art == TextKind::klartext &&
        task_frage("Befindet sich der zu ladende Text im ANSI_Modus\nUND\nwurde er nicht in Zebo erzeugt ?") ==
            plattform::ID_JA)
        return;
    jede_zeile(id, [](std::string& t) { oem_nach_ansi(t); });
    if (programm_marke != 0) loesche_programm_marke(id);
    if (ergebnis && ergebnis_mark != 0) loesche_marke(id, 1, ergebnis_marke_spalte);
    if (generiert) loesche_programm_marke(id);
}

}  // namespace

void zeichenmodus_nach_laden(int id, const std::string& pfad) {
    if (letzte_zeile_von(id) > 0) {
        const char programm_marke = sicherungs_marke(id);
        const char ergebnis_mark = ergebnis_marke(id);
        if (einstellungen().ansi_modus)
            ansi_modus(id, pfad, programm_marke, ergebnis_mark);
        else
            oem_modus(id, programm_marke, ergebnis_mark);
    }
    tabelle().slots[id].geaendert = 0;
}

}  // namespace zebo::datei_intern
