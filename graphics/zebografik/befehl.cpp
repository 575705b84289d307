/*
 * Implements the command-line tool. zerlege turns the arguments into an aufruf record. fuehre_aus
 * reads the whole file, splits it into lines and runs the same graph reader the windows use. It
 * then prints the graph as JSON or CSV, or hands it to the graph writer, whose dialogs antworten
 * answers without asking anyone.
 */
#include "graphics/zebografik/befehl.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "graphics/format/grafik_dateien.h"
#include "graphics/format/grafik_leser.h"
#include "graphics/zebografik/grafik_ausgabe.h"

namespace zebo::grafik {

namespace {

// A file over 2^30 bytes makes lies_datei return nothing, so it is reported like a missing file.
constexpr std::size_t max_datei_groesse = std::size_t{1} << 30;

const char* const gebrauch =
    "Aufruf:\n"
    "  zebografik lesen DATEI [--zeile N] [--modus oem|ansi] [--csv]\n"
    "  zebografik schreiben DATEI --art 0|1|2|3 --aus ZIEL [--zeile N] [--modus oem|ansi] [--zeilenlaenge L]\n";

struct aufruf {
    std::string befehl, datei, ziel;
    // Counted from 1; fuehre_aus passes zeile - 1 to the reader.
    long zeile = 1;
    bool ansi = false, csv = false;
    // -1 stands for "--art not given", which zerlege rejects for schreiben.
    int art = -1;
    long zeilen_laenge = 120;
};

// Accepts only a whole decimal string within [min, max]: "12x" fails on ende, "" fails on ec, and
// "0" with min 1 fails on the range.
std::optional<long> zahl(const std::string& s, long min, long max) {
    long n = 0;
    const auto [ende, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || ende != s.data() + s.size() || n < min || n > max) return std::nullopt;
    return n;
}

std::optional<aufruf> zerlege(const std::vector<std::string>& a) {
    if (a.size() < 2 || (a[0] != "lesen" && a[0] != "schreiben")) return std::nullopt;
    aufruf r;
    r.befehl = a[0];
    r.datei = a[1];
    for (std::size_t i = 2; i < a.size(); ++i) {
        const std::string& o = a[i];
        // --csv is the only option without a value. For schreiben it takes the next argument as
        // its value, matches no branch and rejects the call.
        if (o == "--csv" && r.befehl == "lesen") {
            r.csv = true;
            continue;
        }
        // An option without a following value rejects the whole call.
        if (i + 1 >= a.size()) return std::nullopt;
        const std::string& w = a[++i];
        std::optional<long> n;
        // A repeated option is accepted and its last value wins.
        if (o == "--zeile" && (n = zahl(w, 1, 2147483647L)))
            r.zeile = *n;
        else if (o == "--modus" && (w == "oem" || w == "ansi"))
            r.ansi = w == "ansi";
        else if (o == "--art" && r.befehl == "schreiben" && (n = zahl(w, 0, 3)))
            r.art = static_cast<int>(*n);
        else if (o == "--aus" && r.befehl == "schreiben" && !w.empty())
            r.ziel = w;
        else if (o == "--zeilenlaenge" && r.befehl == "schreiben" && (n = zahl(w, 1, 32000)))
            r.zeilen_laenge = *n;
        else
            return std::nullopt;
    }
    // schreiben needs both --art and --aus, in any order.
    if (r.befehl == "schreiben" && (r.art < 0 || r.ziel.empty())) return std::nullopt;
    return r;
}

std::optional<std::string> lies_datei(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string inhalt;
    char puffer[1 << 16];
    // The condition also takes the last, partial block: read fails on it, but gcount still holds
    // its bytes.
    while (ein.read(puffer, sizeof puffer) || ein.gcount() > 0) {
        inhalt.append(puffer, static_cast<std::size_t>(ein.gcount()));
        if (inhalt.size() > max_datei_groesse) return std::nullopt;
    }
    return inhalt;
}

// The dialogs of the writer, answered from the command line: the target as
// the file name, "yes" to every question; messages are collected.
class antworten final : public schreib_dialoge {
public:
    explicit antworten(std::string ziel) : ziel_(std::move(ziel)) {}
    std::optional<std::string> dateiname(const std::string&) override { return ziel_; }
    bool ja(const std::string&) override { return true; }
    void meldung(const std::string& text) override { meldungen_ += text + "\n"; }
    const std::string& meldungen() const { return meldungen_; }

private:
    std::string ziel_;
    std::string meldungen_;
};

int fuehre_aus(const aufruf& a, std::ostream& aus, std::ostream& fehler) {
    const auto inhalt = lies_datei(a.datei);
    if (!inhalt) {
        // Any file that cannot be opened gets the missing-file message.
        fehler << meldung_fuer(lese_fehler::datei_fehlt, a.datei) << "\n";
        return 1;
    }
    const zeilen_tabelle zeilen(zerlege_in_zeilen(*inhalt));
    lese_optionen o;
    o.ansi = a.ansi;
    o.rsc_ordner = "ZEBO_RSC";
    grafik g;
    // The reader counts lines from 0.
    const lese_ergebnis e = lies_grafik(zeilen, a.zeile - 1, o, g);
    if (!e.ok()) {
        // A failure with an empty message is reported as lack of memory for the graph.
        fehler << (e.meldung.empty() ? "Nicht genügend Speicher für die Grafik" : e.meldung) << "\n";
        return 1;
    }
    if (a.befehl == "lesen") {
        aus << (a.csv ? als_csv(g) : als_json(g));
        return 0;
    }
    schreib_umgebung u;
    u.zwischen_datei = a.ziel;
    u.zeilen_laenge = static_cast<int>(a.zeilen_laenge);
    antworten d(a.ziel);
    const int ok = grafik_schreiben(g, static_cast<schreib_art>(a.art), u, d);
    (ok ? aus : fehler) << d.meldungen();
    return ok ? 0 : 1;
}

}  // namespace

int zebografik(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    const auto a = zerlege(argumente);
    if (!a) {
        fehler << gebrauch;
        // Exit status 2 marks wrong arguments; the usage text is printed first.
        return 2;
    }
    return fuehre_aus(*a, aus, fehler);
}

}  // namespace zebo::grafik
