/*
 * Two window commands, compress and expand, first ask a tab width in a dialog and then rewrite
 * every line of the window inside one bearbeitungs_klammer, mark the window changed and repaint
 * its visible lines before "fertig" is shown. komprimiert and expandiert do the text work on one
 * line. Compress writes a line back only when its text differs. Expand asks at each line that
 * would grow past the editor's line length whether to go on, and leaves the caret there when the
 * user stops. The width entered is used for this run even when tab_weite_gueltig refuses to store
 * it.
 */
#include "editing/tabulatoren.h"

#include <cstring>
#include <optional>

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "editing/format_werte.h"
#include "editing/zeilen_ersetzen.h"
#include "editing/zeilen_sperre.h"
#include "plattform/plattform.h"
#include "resources/ids_formatieren.h"
#include "resources/resourcen.h"
#include "textwin/bearbeitung.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace zebo::editieren {

using namespace plattform;

namespace {

constexpr char tab = '\t';

// The tab width from dialog `dialog_id`, stored back into the settings when it
// is a sound one; nullopt after Abbruch. A text that is no number beeps and the dialog stays.
std::optional<int> frage_weite(int dialog_id, int feld, int ok, int abbruch) {
    const dialog_vorlage* vorlage = res::dialog(dialog_id);
    if (!vorlage) return std::nullopt;
    int weite = 0;
    // The procedure writes the result into `weite` by reference. It prefills the field with the
    // stored width, and OK ends the dialog only once lies_zahl yields a number.
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            dlg_setze_text(dlg, feld, std::to_string(einstellungen().kompress_tab_weite));
            return true;
        }
        if (msg != N_BEFEHL) return false;
        if (lo_wort(wp) == abbruch) {
            dlg_ende(dlg, ID_ABBRECHEN);
            return true;
        }
        if (lo_wort(wp) != ok) return false;
        const auto w = lies_zahl(dlg_text(dlg, feld));
        if (!w) {
            piep();
            dlg_fokus(dlg, feld);
            return true;
        }
        weite = *w;
        dlg_ende(dlg, ID_OK);
        return true;
    };
    // Any end but ID_OK, including a failed dialog, gives nullopt.
    if (dialog_box(*vorlage, rahmen_fenster(), prozedur) != ID_OK) return std::nullopt;
    if (tab_weite_gueltig(weite)) einstellungen().kompress_tab_weite = weite;
    return weite;
}

void fertig(int id) {
    zeilen_maler(id, tabelle().akt.oberste_zeile, tabelle().akt.letzte_sichtbare_zeile);
    warnung("fertig");
}

// Expands every line; false when the user stopped at a line that would get too long.
bool expandiere_zeilen(int id, int w) {
    // The editor's line length; an expansion that would exceed it is refused for that line.
    const auto laenge = static_cast<std::size_t>(tabelle().zeilen_laenge);
    std::string aus;
    const bearbeitungs_klammer klammer(id);
    for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) {
        const std::int32_t lp = letztpos_von(id, i);
        const char* z = zeile_von(id, i);
        // lp is the last position, so a line holds lp + 1 bytes; empty lines (lp < 0) and lines
        // without a tab stay untouched.
        if (lp < 0 || !std::memchr(z, tab, static_cast<std::size_t>(lp) + 1)) continue;
        if (expandiert(std::string(z, static_cast<std::size_t>(lp) + 1), w, laenge, aus)) {
            schreibe_zeile(id, i, aus);
            tabelle().slots[id].geaendert = 1;
            continue;
        }
        const std::string frage_text = "Zeile " + std::to_string(i + 1) +
                                       "\nkann nicht expandiert werden\nZeile w\xC2\x81rde zu lang\n\nWeitermachen ?";
        // Any answer but Ja ends the run with the caret on line i; lines above it stay expanded.
        if (frage(frage_text) != ID_JA) {
            setze_cursor(id, i, -1, sicht::mit_abstand(3));
            return false;
        }
    }
    return true;
}

}  // namespace

std::string komprimiert(std::string t, int w) {
    const auto lp = static_cast<std::int64_t>(t.size()) - 1;
    // Example w = 4, t = "ab" + 6 blanks + "x": at s = 3 and s = 7 a blank follows a blank, so
    // both become tabs; the second pass then drops the blanks before each tab, giving "ab\t\tx",
    // which expands back to x at column 8. The last character (s = lp) never becomes a tab.
    for (std::int64_t s = w - 1; s < lp; s += w)
        if (t[static_cast<std::size_t>(s)] == ' ' && t[static_cast<std::size_t>(s - 1)] == ' ') t[static_cast<std::size_t>(s)] = tab;
    std::string aus;
    aus.reserve(t.size());
    for (std::size_t k = 0; k < t.size(); ++k) {
        // Only the blanks of the tab's own cell go (at most w - 1): one more
        // would belong to the cell before and move the text on expansion.
        if (t[k] == tab && k >= 2)
            for (int n = 0; n < w - 1 && !aus.empty() && aus.back() == ' '; ++n) aus.pop_back();
        aus.push_back(t[k]);
    }
    return aus;
}

bool expandiert(const std::string& text, int w, std::size_t laenge, std::string& aus) {
    aus.clear();
    for (char c : text) {
        // The tab fills up to the next stop: at column 2 with w = 4 it adds 2 blanks, at column 4
        // it adds 4.
        if (c == tab) aus.append(static_cast<std::size_t>(w) - aus.size() % static_cast<std::size_t>(w), ' ');
        else aus.push_back(c);
        // Checked after each character, so a too-long line stops at once and `aus` holds only a
        // part of it.
        if (aus.size() > laenge) return false;
    }
    return true;
}

void komprimiere_text(int id) {
    if (!ist_offen(id) || zeilen_gesperrt()) return;
    const auto w = frage_weite(IDD_KOMPRIMIEREN, IDC_KOMPRIMIEREN_WEITE, IDC_KOMPRIMIEREN_OK, IDC_KOMPRIMIEREN_ABBRUCH);
    // komprimiert reads t[s - 1] at s = w - 1, which needs w >= 2; a smaller width ends without
    // change.
    if (!w || *w < 2) return;
    {
        const bearbeitungs_klammer klammer(id);
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) {
            const std::int32_t lp = letztpos_von(id, i);
            // Lines of fewer than two characters cannot hold a tab stop before their end.
            if (lp < 1) continue;
            const std::string_view alt(zeile_von(id, i), static_cast<std::size_t>(lp) + 1);
            const std::string neu = komprimiert(std::string(alt), *w);
            if (neu != alt) schreibe_zeile(id, i, neu);
        }
    }
    // Set even when no line differed.
    tabelle().slots[id].geaendert = 1;
    fertig(id);
}

void expandiere_text(int id) {
    if (!ist_offen(id) || zeilen_gesperrt()) return;
    const auto w = frage_weite(IDD_EXPANDIEREN, IDC_EXPANDIEREN_WEITE, IDC_EXPANDIEREN_OK, IDC_EXPANDIEREN_ABBRUCH);
    if (!w || *w < 1) return;  // a width below 1 would divide by zero
    // The expanded lines stay when the user stops; only "fertig" is left out.
    if (expandiere_zeilen(id, *w)) fertig(id);
}

}  // namespace zebo::editieren
