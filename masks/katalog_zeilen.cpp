// Reading the catalog files and their lines.
#include "masks/katalog_zeilen.h"

#include "dienste/basis.h"
#include "dienste/hilfe_datei.h"
#include "dienste/meldungen.h"

namespace zebo::masken {

namespace {

// Only the ASCII digits 0 to 9 count.
bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

// A number of at most `stellen` digits at column k (blanks and a sign before
// it allowed), ended by anything but a digit; nothing when there is none.
std::optional<int> zahl_an(std::string_view z, std::size_t k, std::size_t stellen = 4) {
    while (k < z.size() && z[k] == ' ') ++k;
    // A '+' is consumed like '-' but leaves the number positive; a sign with no digit behind it
    // gives nothing.
    bool minus = false;
    if (k < z.size() && (z[k] == '-' || z[k] == '+')) minus = z[k++] == '-';
    const std::size_t anfang = k;
    int n = 0;
    while (k < z.size() && ist_ziffer(z[k]) && k - anfang < stellen) n = n * 10 + (z[k++] - '0');
    // A digit right after the last one read rejects the number rather than cutting it, so "1234"
    // with stellen 3 gives nothing, as does a column with no digit at all.
    if (k == anfang || (k < z.size() && ist_ziffer(z[k]))) return std::nullopt;
    return minus ? -n : n;
}

// The section a line "#n" (or "#n$") starts; -1 for "#-1", nothing for other lines.
std::optional<int> abschnitt_von(const std::string& zeile) {
    // Only a '#' in column 0 starts a section.
    if (zeile.empty() || zeile[0] != '#') return std::nullopt;
    // "#-1" is checked first because the digit loop below reads no sign; katalog_abschnitte stops
    // at it.
    if (zeile.compare(0, 3, "#-1") == 0) return -1;
    std::size_t k = 1;
    int n = 0;
    while (k < zeile.size() && ist_ziffer(zeile[k]) && k <= 3) n = n * 10 + (zeile[k++] - '0');
    // A '#' with no digit behind it is not a section line, so the caller keeps it as content.
    if (k == 1) return std::nullopt;
    return n;
}

// The text up to the first blank, or the whole line when it has none (find gives npos and substr
// runs to the end).
std::string erster_name(std::string_view z) {
    const std::size_t blank = z.find(' ');
    return std::string(z.substr(0, blank));
}

}  // namespace

// Lines before the first "#n" belong to section 0, so only a range with von 0 keeps them. The "#n"
// lines themselves never reach the result.
std::vector<std::string> katalog_abschnitte(const std::vector<std::string>& zeilen, int von, int bis) {
    std::vector<std::string> ergebnis;
    int aktuell = 0;
    // At most max_hilfe_zeilen lines are looked at, whatever the file holds.
    for (std::size_t k = 0; k < zeilen.size() && k < static_cast<std::size_t>(max_hilfe_zeilen); ++k) {
        if (const std::optional<int> n = abschnitt_von(zeilen[k])) {
            // "#-1" ends the catalog: nothing after it is read.
            if (*n < 0) break;
            aktuell = *n;
            continue;
        }
        // E.g. von 46, bis 47 keeps the lines under "#46" and "#47" and drops those under "#45" or
        // "#48".
        if (aktuell >= von && aktuell <= bis) ergebnis.push_back(zeilen[k]);
    }
    return ergebnis;
}

std::optional<std::vector<std::string>> lies_katalog(const std::string& datei, int von, int bis) {
    // The file name is taken relative to ZEBO_RSC in the base folder.
    const std::optional<std::vector<std::string>> zeilen = lies_textzeilen(basis_pfad("ZEBO_RSC/" + datei));
    if (!zeilen) {
        warnung("Finde nicht Datei\n ..\\ZEBO_RSC\\" + datei);
        return std::nullopt;
    }
    return katalog_abschnitte(*zeilen, von, bis);
}

hilfe_seite hilfe_seite_von(int nummer) {
    // The page number is the help number itself for PROGHILF.HLP.
    if (nummer > 0) return {"PROGHILF.HLP", nummer};
    if (nummer == 0) return {};
    // For a negative number the file is chosen by range and the page stays n, not counted from the
    // file's start: -30 gives page 30 of "KOEFFIZ2.HLP", -200 page 200 of "KOEFFIZ5.HLP".
    const int n = -nummer;
    if (n <= 26) return {"KOEFFIZ.HLP", n};
    if (n <= 48) return {"KOEFFIZ2.HLP", n};
    if (n <= 94) return {"KOEFFIZ3.HLP", n};
    if (n <= 131) return {"KOEFFIZ4.HLP", n};
    return {"KOEFFIZ5.HLP", n};
}

std::optional<abschnitte> verfahrens_abschnitte(std::string_view zeile) {
    // Both numbers must stand where the line has them, each ended by ";".
    if (zeile.size() < 55) return std::nullopt;
    // The second ';' is searched only when the first was found; otherwise both stay npos.
    const std::size_t erstes = zeile.find(';', 50), zweites = erstes == std::string_view::npos ? erstes : zeile.find(';', 53);
    // The first ';' must stand in columns 50 to 52 and the second in 53 to 56.
    if (erstes == std::string_view::npos || erstes > 52 || zweites == std::string_view::npos || zweites > 56)
        return std::nullopt;
    // Each view ends at its ';', so the number is read from its column up to the ';'. E.g.
    // "46;47;" at column 50 gives von 46 (';' at 52) and bis 47 (';' at 55).
    const std::optional<int> von = zahl_an(zeile.substr(0, erstes), 50, 3);
    const std::optional<int> bis = zahl_an(zeile.substr(0, zweites), 53, 3);
    // A zero or negative start or an end before the start also makes the line no procedure line.
    if (!von || !bis || *von < 1 || *bis < *von || *bis > 999) return std::nullopt;
    return abschnitte{*von, *bis};
}

std::optional<katalog_programm> programm_zeile(std::string_view zeile) {
    const bool prog = zeile.substr(0, 4) == "Prog", algo = zeile.substr(0, 4) == "Algo";
    if (!prog && !algo) return std::nullopt;
    const std::string name = erster_name(zeile);
    // The name must be longer than the four-letter prefix.
    if (name.size() < 5) return std::nullopt;
    katalog_programm p;
    p.pfad = "ZEBO_MSK/" + name + (prog ? ".Msk" : ".txt");
    // A help number in columns 130 to 132 names a coefficient help file, so it is stored negated;
    // 0 or no number there leaves hilfe at 0.
    if (zeile.size() > 130) {
        if (const std::optional<int> k = zahl_an(zeile.substr(0, 133), 130, 3); k && *k > 0) p.hilfe = -*k;
    }
    // Failing that, two digits right behind the prefix give a positive PROGHILF.HLP page, e.g.
    // "Prog12_x" gives 12.
    if (p.hilfe == 0 && zeile.size() > 5 && ist_ziffer(zeile[4]) && ist_ziffer(zeile[5]))
        p.hilfe = (zeile[4] - '0') * 10 + (zeile[5] - '0');
    return p;
}

koeffizient koeffizient_zeile(std::string_view zeile) {
    koeffizient k;
    const std::string_view rest = zeile.size() > 50 ? zeile.substr(50) : std::string_view();
    // The evaluation order keeps rest[0] from being read on an empty rest: the first test already
    // holds there.
    if (rest.find_first_not_of(' ') == std::string_view::npos || rest[0] == ';' || rest[0] == ' ') {
        // A ';' in column 50 gets the short heading message; a blank there or nothing past column
        // 50 gets the longer one.
        k.meldung = !rest.empty() && rest[0] == ';'
                        ? "Dies ist ein Oberbegriff\nkein selektierbarer Koeffizient"
                        : "Dies ist ein Oberbegriff\nkein selektierbarer Koeffizient\n\noder ein Querverweis\noder eine "
                          "Leerzeile";
        return k;
    }
    const std::size_t semikolon = rest.find(';');
    if (semikolon == std::string_view::npos) {
        k.meldung = "Fehler in Datei Koeffiz.Rsc: Semikolon fehlt";
        return k;
    }
    // The part before the ';' is split at runs of blanks into words.
    std::vector<std::string> worte;
    std::size_t p = 0;
    const std::string_view liste = rest.substr(0, semikolon);
    while (p < liste.size()) {
        const std::size_t anfang = liste.find_first_not_of(' ', p);
        if (anfang == std::string_view::npos) break;
        const std::size_t ende = std::min(liste.find(' ', anfang), liste.size());
        worte.emplace_back(liste.substr(anfang, ende - anfang));
        p = ende;
    }
    // Words go in pairs of program name and help number, e.g. "Prog01 12 Msk_x -5;" gives (Prog01,
    // 12) and (Msk_x, -5). A missing or unreadable number empties the whole list and returns the
    // file-fault message instead.
    for (std::size_t i = 0; i < worte.size(); i += 2) {
        const std::optional<int> hilfe = i + 1 < worte.size() ? zahl_an(worte[i + 1], 0) : std::nullopt;
        if (!hilfe) {
            k.programme.clear();
            k.meldung = "Fehler in Datei Koeffiz.Rsc:\nHilfenummer oder Semikolon vergessen";
            return k;
        }
        k.programme.emplace_back(worte[i], *hilfe);
    }
    return k;
}

std::string koeffizient_programm_pfad(std::string name) {
    while (!name.empty() && (name.back() == '*' || name.back() == ' ')) name.pop_back();
    if (name.compare(0, 4, "Prog") == 0) return "ZEBO_BSP/" + name + ".ZEB";
    return "ZEBO_MSK/" + name + ".MSK";
}

std::optional<katalog_programm> alle_programme_zeile(std::string_view zeile) {
    const std::string name = erster_name(zeile);
    // Names of fewer than two characters and section lines are not programs.
    if (name.size() < 2 || name[0] == '#') return std::nullopt;
    // The type at columns 15 to 17, or three columns after a longer name.
    const std::size_t spalte = name.size() + 3 > 15 ? name.size() + 3 : 15;
    // A line too short to hold the three type letters gets an empty type and is refused below.
    const std::string_view typ = zeile.size() >= spalte + 3 ? zeile.substr(spalte, 3) : std::string_view();
    katalog_programm p;
    const bool beispiel = typ == "Bsp";
    if (!beispiel && typ != "Krz" && typ != "Msk") return std::nullopt;
    p.pfad = (beispiel ? "ZEBO_BSP/" : "ZEBO_MSK/") + name;
    // The folder's extension is added only when the name carries no '.' of its own.
    if (name.find('.') == std::string::npos) p.pfad += beispiel ? ".ZEB" : ".Msk";
    if (zeile.size() > 130)
        if (const std::optional<int> k = zahl_an(zeile.substr(0, 133), 130, 3); k && *k > 0) p.hilfe = -*k;
    return p;
}

std::optional<std::string> auswahl_zeile(std::string_view zeile, const std::string& ordner, const std::string& endung) {
    // Only a line starting with an upper-case A to Z names a file; with an empty folder and
    // ending, as the dialogs' selectability test passes, just that first letter decides.
    if (zeile.empty() || zeile[0] < 'A' || zeile[0] > 'Z') return std::nullopt;
    std::string name = erster_name(zeile);
    if (name.find('.') == std::string::npos) name += endung;
    return ordner + "/" + name;
}

}  // namespace zebo::masken
