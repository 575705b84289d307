/*
 * Builds the text of the four write modes and writes it out. `datei_text` wraps the block from
 * `block_text` in a frame chosen by mode. `ladungsmatrix_text` writes the rows as rotated
 * coordinates. `grafik_schreiben` drives the dialogs: modes 1 and 2 go straight to the
 * intermediate file, while modes 0 and 3 ask for a name, add ".grf", ask before overwriting and
 * write, and mode 3 then writes the matrix file beside it. Every file goes through
 * `schreibe_datei_sicher` with CR LF line ends.
 */
#include "graphics/format/grafik_dateien.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "graphics/format/grafik_schreiber.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::grafik {

namespace {

// The OEM shading marker that begins the separator lines and ends the button lines written here.
constexpr char schattier_oem = static_cast<char>(246);
// The angle option is multiplied by this factor before it goes to cos and sin.
constexpr double grad = 0.0174533;
constexpr int option_drehwinkel = 77;
constexpr int option_ohne_drehung = 70;

const char* const ueberschreiben_frage = "Datei existiert schon\nSoll sie überschrieben werden";

// Puts a CR before every LF; the input is expected to hold bare LFs, since a CR already there is
// kept and a second one is added.
std::string mit_crlf(const std::string& text) {
    std::string s;
    s.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') s.push_back('\r');
        s.push_back(c);
    }
    return s;
}

// Marker, the digit, then 74 dashes: 76 characters.
std::string trennlinie(char teil) { return std::string(1, schattier_oem) + teil + std::string(74, '-'); }

// Two button lines, each ending in "*", the marker and a digit, then a blank line and separator 1.
std::string erzeugen_zeilen() {
    return std::string(29, ' ') + "Grafik erzeugen --> *" + schattier_oem + "1\n" + std::string(49, ' ') + "*" +
           schattier_oem + "2\n\n" + trennlinie('1') + "\n";
}

bool existiert(const std::string& pfad) {
    struct stat st;
    return ::stat(pfad.c_str(), &st) == 0;
}

// " %9.4f"; a missing value stays "-1e37", and a value that rounds to zero has no sign.
std::string fest(double w, int breite) {
    // The fixed form of -1e37 has 38 integer digits, so the buffer leaves room for large values.
    // Example: fest(-0.00001, 9) gives "-0.0000", then "0.0000", padded to "   0.0000".
    char puffer[400];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, w, std::chars_format::fixed, 4);
    std::string s(puffer, r.ptr);
    if (ist_fehlend(w)) s = "-1e37";
    if (s == "-0.0000") s = "0.0000";
    if (static_cast<int>(s.size()) < breite) s.insert(0, static_cast<std::size_t>(breite) - s.size(), ' ');
    return s;
}

// zwischen selects the text for the intermediate file of modes 1 and 2.
std::string oeffnungs_fehler(const std::string& name, bool zwischen) {
    return "Datei kann nicht geöffnet werden\n\n" + name +
           (zwischen ? "\n\nVielleicht Verzeichnis ZWISCH nicht vorhanden\nGrafik kann nicht in Ergebnisfenster "
                       "eingesetzt werden"
                     : "\n\nVielleicht nicht vorhandenes Verzeichnis angegeben\nDatei nicht gespeichert");
}

// Asks before an existing file is replaced; false = do not write.
bool darf_schreiben(const std::string& pfad, schreib_dialoge& d) {
    // Any entry that stat finds at the path, of whatever kind, triggers the question.
    return !existiert(pfad) || d.ja(ueberschreiben_frage);
}

bool schreibe_oder_melde(const std::string& pfad, const std::string& inhalt, bool zwischen, schreib_dialoge& d) {
    if (schreibe_datei_sicher(pfad, inhalt)) return true;
    d.meldung(oeffnungs_fehler(pfad, zwischen));
    return false;
}

}  // namespace

// The dot is looked for only after the last slash: "dir.x/name" becomes "dir.x/name.grf", while
// "a.txt" stays as it is.
std::string mit_grf_endung(const std::string& name) {
    const std::size_t schnitt = name.find_last_of('/');
    const std::size_t punkt = name.find('.', schnitt == std::string::npos ? 0 : schnitt + 1);
    return punkt == std::string::npos ? name + ".grf" : name;
}

// "out/g.grf" gives "out/g.mat". In "my.dir/g" the last dot lies before the slash, so the result
// is "my.dir/g.mat".
std::string ladungsmatrix_name(const std::string& grafik_datei) {
    const std::size_t schnitt = grafik_datei.find_last_of('/');
    const std::size_t punkt = grafik_datei.rfind('.');
    if (punkt == std::string::npos || (schnitt != std::string::npos && punkt < schnitt)) return grafik_datei + ".mat";
    return grafik_datei.substr(0, punkt + 1) + "mat";
}

std::string datei_text(const grafik& g, schreib_art art, int zeilen_laenge) {
    schreib_optionen o;
    o.zeilen_laenge = zeilen_laenge;
    // Only mode 1 writes mode-5 records as not placed.
    o.art5_nicht_platziert = art == schreib_art::einsetzen;
    const std::string block = block_text(g, o);
    std::string text;
    switch (art) {
        case schreib_art::grafik_datei:
        case schreib_art::mit_ladungsmatrix:
            // Graph file: "#ZebP", each title quoted on its own line, a blank line, the button
            // lines, the block and closing separator 2.
            text = "#ZebP";
            for (const std::string& t : g.titel) text += "\n\"" + schreibbarer_text(t, max_text_laenge) + "\"";
            text += "\n\n" + erzeugen_zeilen() + block + "\n" + trennlinie('2') + "\n";
            break;
        case schreib_art::einsetzen: text = block + "\n"; break;
        case schreib_art::pfad_diagramm: text = "\n\n" + erzeugen_zeilen() + block + "\n"; break;
    }
    return mit_crlf(text);
}

std::string ladungsmatrix_text(const grafik& g, const drehung_3d& drehung) {
    const grafik_kopf& k = g.kopf;
    std::string text = "\n";
    const double a = g.optionen[option_drehwinkel] * grad;
    // One line per row, up to zeilen_zahl rows. A row name is converted to OEM and right-aligned
    // to 14 characters. Type 2 is turned in the plane, types 1 and 3 get the 3D rotation unless
    // option 70 is set, and any other type writes only names.
    for (std::int64_t i = 0; i < k.zeilen_zahl && i < static_cast<std::int64_t>(g.werte.size()); ++i) {
        const std::vector<double>& zeile = g.werte[static_cast<std::size_t>(i)];
        // Columns beyond the row's end read as 0.
        const auto z = [&](std::size_t j) { return j < zeile.size() ? zeile[j] : 0.0; };
        if (k.zeilennamen_da != 0) {
            std::string name = i < static_cast<std::int64_t>(g.zeilen_namen.size()) ? g.zeilen_namen[static_cast<std::size_t>(i)] : "";
            ansi_nach_oem(name);
            if (name.size() < 14) name.insert(0, 14 - name.size(), ' ');
            text += name + " ";
        }
        // If any of the first three coordinates is missing, every output coordinate of that row is
        // written as missing.
        const bool fehlt = ist_fehlend(z(0)) || ist_fehlend(z(1)) || ist_fehlend(z(2));
        if (k.grafik_typ == 2) {
            const double x = fehlt ? kein_wert : z(0), y = fehlt ? kein_wert : z(1);
            text += " " + fest(fehlt ? kein_wert : x * std::cos(a) + y * std::sin(a), 9) + "  " +
                    fest(fehlt ? kein_wert : y * std::cos(a) - x * std::sin(a), 9);
        } else if ((k.grafik_typ == 1 || k.grafik_typ == 3) && g.optionen[option_ohne_drehung] == 0) {
            // Without a rotation function the coordinates pass through unchanged.
            std::array<double, 3> p = drehung ? drehung(z(0), z(1), z(2)) : std::array<double, 3>{z(0), z(1), z(2)};
            if (fehlt) p.fill(kein_wert);
            text += " " + fest(p[0], 9) + " " + fest(p[1], 9) + " " + fest(p[2], 9) + " ";
        }
        text += "\n";
    }
    text += "\n";
    return mit_crlf(text);
}

bool schreibe_datei_sicher(const std::string& pfad, const std::string& inhalt) {
    // The temporary name is the target name plus a suffix, so it lies in the same directory, and
    // the process id keeps two writers from sharing it.
    const std::string neu = pfad + ".neu" + std::to_string(::getpid());
    std::FILE* f = std::fopen(neu.c_str(), "wb");
    if (!f) return false;
    const bool geschrieben = std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size();
    const bool geschlossen = std::fclose(f) == 0;
    struct stat alt;
    // Copies the permission bits of an existing target; otherwise the new file keeps the mode
    // fopen gave it.
    if (geschrieben && geschlossen && ::stat(pfad.c_str(), &alt) == 0) ::chmod(neu.c_str(), alt.st_mode & 07777);
    // On any failure the temporary file is removed and the target is left as it was.
    if (!geschrieben || !geschlossen || std::rename(neu.c_str(), pfad.c_str()) != 0) {
        std::remove(neu.c_str());
        return false;
    }
    return true;
}

int grafik_schreiben(const grafik& g, schreib_art art, const schreib_umgebung& u, schreib_dialoge& d) {
    if (art == schreib_art::einsetzen || art == schreib_art::pfad_diagramm)
        return schreibe_oder_melde(u.zwischen_datei, datei_text(g, art, u.zeilen_laenge), true, d) ? 1 : 0;
    const auto name = d.dateiname(speichern_titel);
    // An empty name counts as cancel.
    if (!name || name->empty()) return 0;
    const std::string pfad = mit_grf_endung(*name);
    if (!darf_schreiben(pfad, d)) return 0;
    if (!schreibe_oder_melde(pfad, datei_text(g, art, u.zeilen_laenge), false, d)) return 0;
    // The matrix file gets its own overwrite question, and the message comes only when that file
    // was written. The result stays 1 even if the matrix file is refused or fails.
    if (art == schreib_art::mit_ladungsmatrix) {
        const std::string matrix = ladungsmatrix_name(pfad);
        if (darf_schreiben(matrix, d) && schreibe_oder_melde(matrix, ladungsmatrix_text(g, u.drehung), false, d))
            d.meldung("Zebo speichert in folgende zwei Dateien\n\n         " + matrix +
                      "\nsie enthält die durch die Rotation veränderte Ladungsmatrix\n\n         " + pfad +
                      "\nsie enthält die rotierte Grafik im Zebo-Format\nWird die Datei geladen, dann kann die "
                      "Grafik erzeugt werden");
    }
    return 1;
}

}  // namespace zebo::grafik
