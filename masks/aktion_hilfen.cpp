/*
 * Holds what the button actions share for reading and rewriting the lines of a text window.
 * stelle_von captures the clicked line and the characters after the marker. The ersetze and fuege
 * functions write whole lines into the fixed-width line buffers and mark the window changed.
 * nach_zeilen_aenderung has to follow inserts or removals so the field table and the window catch
 * up. lies_text_datei and in_zeichenmodus read text files and adapt them to the character mode in
 * effect.
 */
#include "masks/aktion_hilfen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "masks/feld_tabelle.h"
#include "masks/knopf.h"
#include "masks/knopf_ziffer.h"
#include "textwin/fenster_tabelle.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::masken {

namespace {

// A column outside the text reads as a blank, so a marker near the line end yields blanks.
char an(const std::string& z, int k) { return k >= 0 && k < static_cast<int>(z.size()) ? z[static_cast<std::size_t>(k)] : ' '; }

}  // namespace

knopf_stelle stelle_von(const knopf_klick& k) {
    knopf_stelle s;
    s.id = k.id;
    s.zeile = k.zeile;
    s.spalte = k.spalte;
    s.text = zeile_als_text(k.id, k.zeile);
    // The number characters and the kind letter follow the marker: a marker at column 10 reads
    // columns 11, 12 and 13.
    s.z1 = an(s.text, k.spalte + 1);
    s.z2 = an(s.text, k.spalte + 2);
    s.buchstabe = an(s.text, k.spalte + 3);
    s.feld = feld_anfang_von(s.text, k.spalte);
    return s;
}

std::optional<int> knopfziffer_von(const knopf_stelle& s) {
    const auto n = dekodiere_knopfziffer(s.z1, s.z2);
    // The message is given here, so callers only need to stop on an empty result.
    if (!n) melde_falsche_knopfziffer();
    return n;
}

void melde_falsche_knopfziffer() {
    warnung("Falsche Knopfziffer in Funktion prm_knopf_aktion - Ostrow informieren");
}

void ersetze_zeile(int id, std::int64_t i, std::string_view text) {
    zeile z = zeile_von(id, i);
    // A line that does not exist is skipped without a message.
    if (z == nullptr) return;
    const auto l = static_cast<std::size_t>(tabelle().zeilen_laenge);
    std::string neu(text.substr(0, std::min(text.size(), l)));
    const std::size_t letzt = neu.find_last_not_of(' ');
    // The whole buffer is blanked before the copy, so no old text stays behind a shorter new one.
    std::fill(z, z + l, ' ');
    neu.copy(z, neu.size());
    // The last position is the last non-blank column, or -1 for an all-blank line: "ab  " gives 1.
    setze_letztpos(id, i, letzt == std::string::npos ? -1 : static_cast<std::int32_t>(letzt));
    // Only 0 is raised to 1, so a higher change state set elsewhere is kept.
    if (tabelle().slots[id].geaendert == 0) tabelle().slots[id].geaendert = 1;
}

void ersetze_ab(int id, std::int64_t i, int ab, std::string_view rest) {
    std::string t = zeile_als_text(id, i);
    // resize pads a shorter line with blanks and cuts a longer one at ab, and a negative ab counts
    // as 0: with ab 5, "abc" becomes "abc  " before rest.
    t.resize(static_cast<std::size_t>(std::max(ab, 0)), ' ');
    t.append(rest);
    ersetze_zeile(id, i, t);
}

bool fuege_text_zeilen_ein(int id, std::int64_t vor, const std::vector<std::string>& zeilen) {
    if (zeilen.empty()) return true;
    // Blank lines are inserted first and then filled one by one.
    if (fuege_zeilen_ein(id, vor, static_cast<std::int64_t>(zeilen.size())) != 1) return false;
    for (std::size_t k = 0; k < zeilen.size(); ++k) ersetze_zeile(id, vor + static_cast<std::int64_t>(k), zeilen[k]);
    return true;
}

void entferne_text_zeilen(int id, std::int64_t a, std::int64_t b) {
    // An empty range (a > b) changes nothing.
    if (a > b) return;
    entferne_zeilen(id, a, b);
    if (tabelle().slots[id].geaendert == 0) tabelle().slots[id].geaendert = 1;
}

void nach_zeilen_aenderung(int id) {
    if (!ist_offen(id)) return;
    feldtabelle_veraltet(id);
    // The table is rebuilt at once only in mask mode; otherwise it just stays marked stale.
    if (tabelle().slots[id].maskenmodus != 0) baue_feldtabelle(id);
    plattform::invalidiere(tabelle().slots[id].fenster_hwnd);
}

std::optional<std::vector<std::string>> lies_text_datei(const std::string& pfad, std::size_t hoechstens) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Anything but a regular file, such as a directory or a device, counts as unreadable.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string alles;
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        alles.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    std::vector<std::string> zeilen;
    std::size_t a = 0;
    // Stops after hoechstens lines. A final newline adds no empty line, so "a\nb\n" gives two
    // lines.
    while (a < alles.size() && zeilen.size() < hoechstens) {
        std::size_t e = alles.find('\n', a);
        if (e == std::string::npos) e = alles.size();
        std::string z = alles.substr(a, e - a);
        if (!z.empty() && z.back() == '\r') z.pop_back();
        // A zero byte in a text line would end it for every C reader: a blank stands for it.
        for (char& c : z)
            if (c == '\0') c = ' ';
        zeilen.push_back(std::move(z));
        a = e + 1;
    }
    return zeilen;
}

void in_zeichenmodus(std::vector<std::string>& zeilen) {
    if (!einstellungen().ansi_modus) return;
    // Only ANSI mode converts. Each byte goes through the OEM-to-ANSI table except the shading
    // marker, which is mapped straight to its ANSI value.
    const marker_werte oem = marker_fuer(false), ansi = marker_fuer(true);
    for (std::string& z : zeilen) {
        for (char& c : z) {
            // The markers take the values of the mode (the shading marker is not a plain conversion).
            const auto b = static_cast<unsigned char>(c);
            c = static_cast<char>(b == oem.schattier_zeichen ? ansi.schattier_zeichen : oem_nach_ansi_zeichen(b));
        }
    }
}

void melde_fehlende_resource(const std::string& name) { warnung("Finde nicht Datei\n ..\\ZEBO_RSC\\" + name); }

}  // namespace zebo::masken
