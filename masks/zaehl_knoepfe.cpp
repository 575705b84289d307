#include "masks/zaehl_knoepfe.h"

#include "masks/feldtext.h"
#include "masks/knopf.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The field's number, or -1 when it holds none: one digit with U > 0, one or
// two digits without. A value outside the range counts as none, so that a
// digit above U never becomes two digits in a one-character field.
int feld_wert(const std::string& feld, int unten, int oben) {
    const std::size_t a = feld.find_first_not_of(' ');
    if (a == std::string::npos || !ziffer(feld[a])) return -1;
    int wert = feld[a] - '0';
    if (oben == 0 && a + 1 < feld.size() && ziffer(feld[a + 1])) wert = wert * 10 + (feld[a + 1] - '0');
    const int hoechster = oben == 0 ? 99 : oben;
    return wert < unten || wert > hoechster ? -1 : wert;
}

}  // namespace

int naechster_zaehlwert(const std::string& feld, int unten, int oben, bool rauf) {
    if (unten < 0 || unten > 9 || oben < 0 || oben > 9) return -1;
    const int wert = feld_wert(feld, unten, oben);
    if (oben != 0) {
        if (rauf) {
            if (wert < 0) return unten;
            return wert == oben ? unten : wert + 1;
        }
        if (wert < 0) return unten;
        return wert == unten ? oben : wert - 1;
    }
    if (rauf) return wert < 0 ? unten : std::min(wert + 1, 99);
    if (wert < 0) return unten;
    return wert == unten ? unten : wert - 1;
}

void zaehle(const knopf_stelle& s, bool rauf) {
    if (s.feld == 0 || !ziffer(s.z1) || !ziffer(s.z2)) return;
    const std::string feld = feld_text_von(s.text, s.spalte);
    const int neu = naechster_zaehlwert(feld, s.z1 - '0', s.z2 - '0', rauf);
    if (neu < 0) return;
    const std::string text = std::to_string(neu);
    // A field that must grow on a full line would push the line's last
    // character beyond it: refused.
    if (text.size() > feld.size()) {
        const std::size_t zu = s.text.find(']', static_cast<std::size_t>(s.feld));
        const bool blank_dahinter = zu + 1 < s.text.size() && s.text[zu + 1] == ' ';
        if (!blank_dahinter && letztpos_von(s.id, s.zeile) >= tabelle().zeilen_laenge - 1) {
            plattform::piep();
            return;
        }
    }
    setze_feldtext(s.id, s.zeile, s.feld, text, feldtext_modus::text_ohne_semikolon);
}

}  // namespace zebo::masken
