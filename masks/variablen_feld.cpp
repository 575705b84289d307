// Reading the variables a field names and writing a selection back.
#include "masks/variablen_feld.h"

#include <cstdio>

namespace zebo::masken {

namespace {

bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

// Trims spaces only, not tabs.
std::string_view ohne_blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A number ("12", "V12") or a name: its variable number; 0 for a name that
// names none, -1 for a number outside 1..n.
long long variable_von(std::string_view wort, const variablen_liste& liste, bool& ist_zahl) {
    wort = ohne_blanks(wort);
    std::string_view ziffern = wort;
    if (!ziffern.empty() && (ziffern[0] == 'V' || ziffern[0] == 'v') && ziffern.size() > 1 && ist_ziffer(ziffern[1]))
        ziffern.remove_prefix(1);
    ist_zahl = !ziffern.empty();
    long long n = 0;
    for (char c : ziffern) {
        if (!ist_ziffer(c)) {
            ist_zahl = false;
            break;
        }
        if (n <= max_vereinbarte_variable) n = n * 10 + (c - '0');
    }
    if (ist_zahl) return n >= 1 && n <= liste.zahl ? n : -1;
    return liste.nummer_von(wort);
}

// The word is cut to 200 characters so the message fits the buffer; n is the declared count shown
// in the text.
std::string nicht_auswaehlbar(std::string_view wort, int n) {
    char puffer[900];
    std::snprintf(puffer, sizeof puffer,
                  "In Eingabefeld steht nicht auswählbarer oder falsch geschriebener Variablenname\n\n         '%.*s'\n\n"
                  "-- oder eine Variable, die nicht zuvor für die Analyse ausgewählt worden ist\n\n-- oder eine "
                  "Variable, die bereits für eine andere Variablengruppe ausgewählt wurde\n\n-- oder eine Variable, "
                  "deren Nummer höher ist als die Zahl der vereinbarten Variablen (=%d)\n\n***** Klicken Sie auf den "
                  "Raus-Rein-Knopf vor dem Eingabefeld *****",
                  static_cast<int>(std::min<std::size_t>(wort.size(), 200)), wort.data(), n);
    return puffer;
}

// Adds variable k to the reading; false with the message when it cannot be chosen.
bool nimm(int k, const std::vector<signed char>& status, feld_lesung& l) {
    char puffer[300];
    if (status[static_cast<std::size_t>(k)] == vergeben) {
        std::snprintf(puffer, sizeof puffer,
                      "Im Editierfeld wird die Variable\n\n   V%d\n\nangegeben, die\n\nnicht zuvor für die Analyse "
                      "ausgewählt worden ist\n\noder bereits für eine andere Variablengruppe ausgewählt wurde",
                      k);
        l.fehler = puffer;
        return false;
    }
    for (int schon : l.nummern)
        if (schon == k) {
            std::snprintf(puffer, sizeof puffer, "FEHLER !!!\nVariable %d mehrfach fuer Analyse selektiert", k);
            l.fehler = puffer;
            return false;
        }
    l.nummern.push_back(k);
    return true;
}

}  // namespace

// status is resized to zahl+1, with new entries frei and existing states kept. Parts are separated
// by any of ",", "+" and "*", and each part is one variable or a range "a:b". The first error ends
// the reading and clears nummern, so a caller never gets a partial list.
feld_lesung lies_feld_variablen(std::string_view text, const variablen_liste& liste, std::vector<signed char>& status,
                                bool markieren) {
    feld_lesung l;
    status.resize(static_cast<std::size_t>(liste.zahl) + 1, frei);
    text = ohne_blanks(text);
    std::size_t k = 0;
    // k <= size gives one more pass after the last separator; empty parts, such as from "3,,4" or
    // a trailing ",", are skipped.
    while (k <= text.size() && l.fehler.empty()) {
        // "V3:7,12": the "V" of the first number stands for the list; the row
        // lists of tables are joined with "+" or "*" as well.
        const std::size_t komma = std::min(text.find_first_of(",+*", k), text.size());
        std::string_view teil = ohne_blanks(text.substr(k, komma - k));
        k = komma + 1;
        if (teil.empty()) continue;
        const std::size_t doppel = teil.find(':');
        std::string_view von_wort = teil.substr(0, doppel);
        // Without ":" both ends are the same word, so a single variable is a range of one.
        std::string_view bis_wort = doppel == std::string_view::npos ? von_wort : teil.substr(doppel + 1);
        bool von_zahl = false, bis_zahl = false;
        const long long von = variable_von(von_wort, liste, von_zahl);
        const long long bis = variable_von(bis_wort, liste, bis_zahl);
        // A number outside 1..zahl is reported as exceeding the declared count; a name that names
        // nothing (0) gets the longer message.
        if ((von_zahl && von < 0) || (bis_zahl && bis < 0)) {
            l.fehler = "Die Zahl der vereinbarten Variablen ist kleiner als die Nummer einer Variablen im Eingabefeld";
            break;
        }
        if (von <= 0 || bis <= 0) {
            l.fehler = nicht_auswaehlbar(von <= 0 ? von_wort : bis_wort, liste.zahl);
            break;
        }
        // Ranges may run downward, and names may be ends: "V7:5" takes 7, 6, 5 in that order.
        const int schritt = bis >= von ? 1 : -1;
        // The loop stops at bis or at the first variable nimm rejects; that error then also ends
        // the outer loop.
        for (long long n = von;; n += schritt) {
            if (!nimm(static_cast<int>(n), status, l)) break;
            if (n == bis) break;
        }
    }
    if (!l.fehler.empty()) {
        l.nummern.clear();
        return l;
    }
    if (markieren)
        for (int n : l.nummern) status[static_cast<std::size_t>(n)] = gewaehlt;
    return l;
}

// An empty input gives an empty string.
std::string nummern_liste(const std::vector<int>& nummern, char trenner) {
    std::string s;
    for (std::size_t k = 0; k < nummern.size(); ++k) {
        if (k > 0) s.push_back(trenner);
        s += std::to_string(nummern[k]);
    }
    return s;
}

// Runs of three or more numbers stepping by +1 or -1 become "a:b"; a run of two is written as two
// numbers. 3,4,5,6,9,10 gives "V3:6,9,10", and 8,7,6,1 gives "V8:6,1". The "V" appears once,
// before the first number.
std::string kompakte_liste(const std::vector<int>& nummern) {
    if (nummern.empty()) return {};
    std::string s = "V";
    std::size_t k = 0;
    while (k < nummern.size()) {
        // The longest run from k on, ascending or descending by one.
        std::size_t ende = k;
        if (k + 1 < nummern.size()) {
            const int schritt = nummern[k + 1] - nummern[k];
            if (schritt == 1 || schritt == -1)
                while (ende + 1 < nummern.size() && nummern[ende + 1] - nummern[ende] == schritt) ++ende;
        }
        if (s.size() > 1) s.push_back(',');
        // ende - k >= 2 means the run holds at least three numbers.
        if (ende - k >= 2) {
            s += std::to_string(nummern[k]) + ":" + std::to_string(nummern[ende]);
        } else {
            s += std::to_string(nummern[k]);
            if (ende > k) s += "," + std::to_string(nummern[ende]);
        }
        k = ende + 1;
    }
    return s;
}

// Builds two candidates: names (usable names as they stand, other variables as "Vn") and numbers.
// Numbers are used when no selected variable has a name. Names are used otherwise, unless their
// text exceeds grenze. Only ',' gives the compact form; another separator gives e.g. "V3+4+5".
feld_text text_fuer_feld(const std::vector<int>& nummern, const variablen_liste& liste, char trenner,
                         std::size_t grenze) {
    feld_text f;
    bool mit_namen = false, nur_nummer = false;
    std::string namen;
    for (std::size_t k = 0; k < nummern.size(); ++k) {
        const auto n = static_cast<std::size_t>(nummern[k]);
        const bool brauchbar = n < liste.namen.size() && !liste.namen[n].empty() && !liste.nur_nummer[n];
        if (n < liste.namen.size() && !liste.namen[n].empty()) mit_namen = true;
        // A name flagged nur_nummer is written as its number, and a note says so.
        if (n < liste.namen.size() && liste.nur_nummer[n]) nur_nummer = true;
        if (k > 0) namen.push_back(trenner);
        namen += brauchbar ? liste.namen[n] : "V" + std::to_string(n);
    }
    std::string zahlen = trenner == ',' ? kompakte_liste(nummern) : "V" + nummern_liste(nummern, trenner);
    // Without this, an empty selection with a separator other than "," would yield "V".
    if (nummern.empty()) zahlen.clear();
    if (!mit_namen) {
        f.text = zahlen;
    } else {
        if (nur_nummer)
            f.hinweis = "Variablenname(n) enthalten Blank\noder unzulässige Zeichen\n\nVon betreffenden Variablen wird\nnur "
                        "die Variablennummer übernommen";
        f.text = namen;
        if (namen.size() > grenze) {
            f.hinweis = "Eintrag der Variablennamen in Eingabefeld ist zu lang !!\nZebo setzt fie Variablennummern ein";
            f.text = zahlen;
        }
    }
    // Even the number form can be too long; then text and note are dropped, and only fehler
    // remains.
    if (f.text.size() > grenze) {
        f.fehler = "Eintrag in Eingabefeld ist zu lang !!!";
        f.text.clear();
        f.hinweis.clear();
    }
    return f;
}

}  // namespace zebo::masken
