/*
 * Builds the compact text lists from the variable table, whose entries are read at 1 to n.
 */
#include "converter/listen.h"

#include "converter/zahlen.h"

namespace zebo::konverter {

std::string variablen_liste(const variablen_tabelle& tabelle, int n, const auswahl& passt) {
    std::string text;
    std::size_t grenze = 60;
    bool erstes = true;
    for (int a = 1; a <= n; ++a) {
        if (!passt(tabelle[a])) continue;
        // Example: with variables 1, 2, 3 and 7 passing, a=1 grows b to 3 and gives "1:3"; a then
        // jumps past the run, and "7" follows, giving "1:3,7".
        int b = a;
        while (b < n && passt(tabelle[b + 1])) ++b;
        if (!erstes) text += ',';
        // The length is checked after the comma is written, so the comma ends the old line.
        if (text.size() > grenze) {
            text += "\n    ";
            grenze += 60;
        }
        text += std::to_string(a);
        if (b > a) text += ':' + std::to_string(b);
        erstes = false;
        a = b;
    }
    return text;
}

std::string lauf_liste(const variablen_tabelle& tabelle, int n,
                       const std::function<int(const variable&)>& wert, bool umbrechen) {
    std::string text;
    int spalte = 10;
    for (int i = 1; i <= n;) {
        // Example: widths 8, 8, 8, 2 give k=3 for w=8, then k=1 for w=2: "3*8,2".
        const int w = wert(tabelle[i]);
        int k = 1;
        while (i + k <= n && wert(tabelle[i + k]) == w) ++k;
        if (i > 1) {
            text += ',';
            ++spalte;
        }
        if (umbrechen && spalte > 70) {
            text += "\n           ";
            spalte = 11;
        }
        if (k > 1) {
            text += std::to_string(k) + '*';
            spalte += ziffern(k) + 1;
        }
        text += std::to_string(w);
        // ziffern gets the magnitude, so the minus sign of a negative value is not counted in the
        // column.
        spalte += ziffern(w < 0 ? -w : w);
        i += k;
    }
    return text;
}

bool irgendeine(const variablen_tabelle& tabelle, int n, const auswahl& passt) {
    for (int i = 1; i <= n; ++i)
        if (passt(tabelle[i])) return true;
    return false;
}

}  // namespace zebo::konverter
