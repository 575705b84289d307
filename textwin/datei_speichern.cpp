// Saving lines of a window: the printer "LPT1", protected folders, the default
// extension, the save mark in the header, and the write itself, which never
// harms the old file: a temporary file in the same folder is written, flushed
// and renamed over the target only when everything was written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "zeichensatz/ascii.h"
#include "zeichensatz/zeichensatz.h"
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/fortschritt.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/datei.h"
#include "textwin/datei_intern.h"

namespace zebo {

namespace {

constexpr std::size_t max_pfad = 255;
constexpr std::size_t block = 1 << 20;
constexpr char seitenvorschub = '\f';

bool ist_drucker(const std::string& pfad) { return gleich_ohne_gross_klein(pfad, "lpt1"); }

void melde_oeffnen_fehlgeschlagen(const std::string& pfad) {
    warnung("Datei kann nicht geöffnet werden\n\n" + pfad +
            "\n\nVielleicht nicht vorhandenes Verzeichnis angegeben\nDatei nicht gespeichert");
}

void melde_schreiben_fehlgeschlagen() {
    warnung("Datei kann nicht gespeichert werden\nVielleicht kein Platz mehr auf Speichermedium");
}

unsigned char schattier_zeichen() { return marker_fuer(einstellungen().ansi_modus).schattier_zeichen; }

// Character 50 "*", 51 the shading marker, 52 "1": a line of graph data.
bool ist_grafik_zeile(int id, std::int64_t i) {
    return zeichen_an(id, i, 49) == '*' && static_cast<unsigned char>(zeichen_an(id, i, 50)) == schattier_zeichen() &&
           zeichen_an(id, i, 51) == '1';
}

bool beginnt_mit_marker(int id, std::int64_t i, const char* rest) {
    return static_cast<unsigned char>(zeichen_an(id, i, 0)) == schattier_zeichen() && text_an(id, i, 1, rest);
}

// Step 1: 1 = print everything, 0 = skip graph data, -1 = cancelled.
int frage_grafikdaten(int id, std::int64_t von, std::int64_t bis) {
    bool grafik = false;
    for (std::int64_t i = von; i <= bis && !grafik; ++i) grafik = ist_grafik_zeile(id, i);
    if (!grafik) return 1;
    const int antwort = task_frage_mit_abbruch(
        "Die Datei enthaelt Grafikdaten\n\nSollen diese Grafikdaten auch ausgedruckt werden ?");
    if (antwort == plattform::ID_ABBRECHEN) return -1;
    return antwort == plattform::ID_JA ? 1 : 0;
}

bool ist_geschuetzt(const std::string& pfad) {
    const std::string p = klein(pfad);
    for (const char* ordner : {"zebo_msk", "zebo_bsp", "zebo_rsc", "testdat/", "testdat\\"})
        if (p.find(ordner) != std::string::npos) return true;
    return false;
}

// Step 2: false when the save is not to happen.
bool geschuetzter_ordner_erlaubt(const std::string& pfad) {
    if (suche_ueber_dateien_aktiv || !ist_geschuetzt(pfad)) return true;
    const int wahl = auswahl_box(
        "Nicht Speichern in Ordner+   ZEBO_MSK    ZEBO_BSP    ZEBO_RSC    TESTDAT+Die dort vorhandenen "
        "orginalen Zebo-Dateien+werden überschrieben. Speichern Sie in PROGS+ +Wollen Sie trotzdem speichern ?",
        "Abbrechen", "Speichern", "Hilfe");
    if (wahl == 3) zeige_hilfe("HILFE1.HLP", 10, 11, 1);
    if (wahl != 2) return false;
    if (tabelle().schreibsperre) {
        warnung("Speichern verweigert\nLesen Sie die Hilfe");
        return false;
    }
    return true;
}

// The save mark in the header for the time of the write; restores line 0 exactly.
class sicherungs_marke_setzen {
public:
    sicherungs_marke_setzen(int id, const std::string& pfad) : id_(id) {
        const bool programm_kopf = ist_art(id, TextKind::programm) || ist_art(id, TextKind::beispiel_programm) ||
                                   ist_art(id, TextKind::programm_maske) || ist_art(id, TextKind::kurz_programm);
        const bool ansi = einstellungen().ansi_modus;
        // In ANSI mode every save of these kinds carries "+", so that no load converts it
        // again; a printout is never loaded and shows the header as it is.
        if (!programm_kopf || ist_drucker(pfad) || (pfad != standard_programm_pfad() && !ansi)) return;
        const zeile z = zeile_von(id, 0);
        if (z == nullptr) return;
        alt_.assign(z, z + tabelle().zeilen_laenge + 1);
        alt_letztpos_ = letztpos_von(id, 0);
        schreibe_an(id, 0, 7, std::string(" ") + (ansi ? '+' : '*'));
    }
    ~sicherungs_marke_setzen() {
        if (alt_.empty()) return;
        std::copy(alt_.begin(), alt_.end(), zeile_von(id_, 0));
        setze_letztpos(id_, 0, alt_letztpos_);
    }
    sicherungs_marke_setzen(const sicherungs_marke_setzen&) = delete;
    sicherungs_marke_setzen& operator=(const sicherungs_marke_setzen&) = delete;

private:
    int id_;
    std::vector<char> alt_;
    std::int32_t alt_letztpos_ = -1;
};

// Gathers the bytes of lines von..bis and hands them on in big blocks.
class zeilen_schreiber {
public:
    zeilen_schreiber(int id, bool drucker, bool grafik_ueberspringen)
        : id_(id), drucker_(drucker), ueberspringen_(grafik_ueberspringen) {}

    template <typename Ausgabe>
    bool schreibe(std::int64_t von, std::int64_t bis, Ausgabe&& aus) {
        std::string puffer;
        const std::size_t zeilen_bytes = static_cast<std::size_t>(tabelle().zeilen_laenge) + 2;
        puffer.reserve(block + zeilen_bytes);
        // Progress in lines, looked at about every 4 MB of text.
        fortschritt anzeige(bis - von + 1, static_cast<std::int64_t>(4 * block / zeilen_bytes));
        bool in_grafik = false;
        for (std::int64_t i = von; i <= bis; ++i) {
            if (ueberspringen_ && !in_grafik && beginnt_mit_marker(id_, i, "1-")) in_grafik = true;
            if (in_grafik) {
                if (beginnt_mit_marker(id_, i, "2-")) in_grafik = false;
                continue;
            }
            haenge_zeile_an(i, puffer);
            if (puffer.size() >= block) {
                if (!aus(puffer)) return false;
                puffer.clear();
                anzeige.melde(i - von + 1);
            }
        }
        if (drucker_) puffer.push_back(seitenvorschub);
        return aus(puffer);
    }

private:
    // The bytes up to the last non-blank one and CR LF; trailing blanks are never
    // written. A lone zero byte came from the file and goes back as it was; zero
    // bytes side by side are an unwritten gap and go as blanks (two zero bytes
    // in a file would end its next load there).
    void haenge_zeile_an(std::int64_t i, std::string& puffer) const {
        if (drucker_ && beginnt_mit_marker(id_, i, "-")) {
            puffer.push_back(seitenvorschub);
            return;
        }
        const zeile z = zeile_von(id_, i);
        std::int32_t ende = z ? std::min(letztpos_von(id_, i), tabelle().zeilen_laenge - 1) : -1;
        while (ende >= 0 && z[ende] == ' ') --ende;
        const std::size_t anfang = puffer.size();
        const auto laenge = static_cast<std::size_t>(ende + 1);
        puffer.append(z, laenge);
        if (laenge > 0 && std::memchr(z, '\0', laenge) != nullptr)
            for (std::int32_t k = 0; k <= ende; ++k)
                if (z[k] == '\0' && !einzelne_null(z, k, ende)) puffer[anfang + static_cast<std::size_t>(k)] = ' ';
        puffer += "\r\n";
    }

    static bool einzelne_null(const char* z, std::int32_t k, std::int32_t ende) {
        return (k == 0 || z[k - 1] != '\0') && (k == ende || z[k + 1] != '\0');
    }

    int id_;
    bool drucker_, ueberspringen_;
};

bool schreibe_alles(int fd, const std::string& daten) {
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// The file that a save replaces: the target of a symbolic link, else the path itself.
std::string ziel_von(const std::string& pfad) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
    char echt[PATH_MAX];
    return ::realpath(pfad.c_str(), echt) != nullptr ? std::string(echt) : pfad;
}

void sichere_ordner(const std::string& pfad) {
    const auto schnitt = pfad.rfind('/');
    const std::string ordner = schnitt == std::string::npos ? "." : (schnitt == 0 ? "/" : pfad.substr(0, schnitt));
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the lines into a new temporary file beside `ziel`; its name, or
// nothing after the message (the temporary file is gone then).
std::optional<std::string> schreibe_temporaer(const std::string& ziel, zeilen_schreiber& schreiber,
                                              std::int64_t von, std::int64_t bis) {
    struct stat st {};
    if ((::stat(ziel.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || ::access(ziel.c_str(), W_OK) != 0))) {
        melde_oeffnen_fehlgeschlagen(ziel);
        return std::nullopt;
    }
    std::vector<char> vorlage(ziel.begin(), ziel.end());
    for (char c : std::string(".zebo-XXXXXX")) vorlage.push_back(c);
    vorlage.push_back('\0');
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) {
        melde_oeffnen_fehlgeschlagen(ziel);
        return std::nullopt;
    }
    const std::string temp(vorlage.data());
    bool gut = schreiber.schreibe(von, bis, [&](const std::string& d) { return schreibe_alles(fd, d); });
    gut = gut && ::fchmod(fd, static_cast<mode_t>(datei_rechte_fuer(ziel))) == 0 && ::fsync(fd) == 0;
    gut = ::close(fd) == 0 && gut;
    if (!gut) {
        ::unlink(temp.c_str());
        melde_schreiben_fehlgeschlagen();
        return std::nullopt;
    }
    return temp;
}

// The new text replaces the old file; with a backup name the old file keeps
// its text under that name. On a failure nothing is lost.
bool ersetze(const std::string& temp, const std::string& ziel, const std::string& backup) {
    bool gesichert = false;
    if (!backup.empty() && ::access(ziel.c_str(), F_OK) == 0) {
        ::unlink(backup.c_str());
        gesichert = ::rename(ziel.c_str(), backup.c_str()) == 0;
        if (!gesichert) {
            ::unlink(temp.c_str());
            melde_schreiben_fehlgeschlagen();
            return false;
        }
    }
    if (::rename(temp.c_str(), ziel.c_str()) != 0) {
        if (gesichert) ::rename(backup.c_str(), ziel.c_str());
        ::unlink(temp.c_str());
        melde_schreiben_fehlgeschlagen();
        return false;
    }
    sichere_ordner(ziel);
    return true;
}

bool drucke(zeilen_schreiber& schreiber, std::int64_t von, std::int64_t bis) {
    std::FILE* rohr = ::popen(drucker_befehl().c_str(), "w");
    if (rohr == nullptr) {
        melde_oeffnen_fehlgeschlagen("LPT1");
        return false;
    }
    bool gut = schreiber.schreibe(von, bis, [&](const std::string& d) {
        return std::fwrite(d.data(), 1, d.size(), rohr) == d.size();
    });
    gut = ::pclose(rohr) == 0 && gut;
    if (!gut) melde_schreiben_fehlgeschlagen();
    return gut;
}

}  // namespace

unsigned datei_rechte_fuer(const std::string& pfad) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

std::string& drucker_befehl() {
    static std::string befehl = datei_intern::standard_drucker_befehl;
    return befehl;
}

void datei_intern::drucker_zuruecksetzen() { drucker_befehl() = standard_drucker_befehl; }

int speichere_fenster_datei(int id, hwnd, std::string& pfad, std::int64_t von, std::int64_t bis,
                            const std::string& backup) {
    if (!ist_offen(id) || pfad.empty()) {
        melde_oeffnen_fehlgeschlagen(pfad);
        return 0;
    }
    von = std::max<std::int64_t>(von, 0);
    bis = std::min<std::int64_t>(bis, letzte_zeile_von(id));
    const bool drucker = ist_drucker(pfad);
    int grafik = 1;
    if (drucker && (grafik = frage_grafikdaten(id, von, bis)) < 0) return 0;
    if (!geschuetzter_ordner_erlaubt(pfad) || !datei_intern::haenge_erweiterung_an(pfad)) return 0;
    plattform::warte_cursor(true);
    bool gut = false;
    {
        const sicherungs_marke_setzen marke(id, pfad);
        zeilen_schreiber schreiber(id, drucker, grafik == 0);
        if (drucker) {
            gut = drucke(schreiber, von, bis);
        } else {
            const std::string ziel = ziel_von(pfad);
            const auto temp = schreibe_temporaer(ziel, schreiber, von, bis);
            gut = temp && ersetze(*temp, ziel, backup);
        }
    }
    plattform::warte_cursor(false);
    return gut ? 1 : 0;
}

int speichere_datei(hwnd besitzer, std::string& pfad, std::int64_t von, std::int64_t bis) {
    return speichere_fenster_datei(tabelle().aktives_fenster, besitzer, pfad, von, bis);
}

int speichere_datei(hwnd besitzer, const std::string& pfad, std::int64_t von, std::int64_t bis) {
    std::string name = pfad;
    return speichere_datei(besitzer, name, von, bis);
}

int speichere_zeilen(int id, std::int64_t a, std::int64_t b, const std::string& pfad) {
    std::string name = pfad;
    return speichere_fenster_datei(id, rahmen_fenster(), name, a, b);
}

namespace datei_intern {

// Step 3: the default extension for a name without "." in its last component.
bool haenge_erweiterung_an(std::string& pfad) {
    const std::string& muster = standard_erweiterung();
    if (ist_drucker(pfad) || muster == "*.*" || muster.empty()) return true;
    const auto schnitt = pfad.rfind('/');
    if (pfad.find('.', schnitt == std::string::npos ? 0 : schnitt + 1) != std::string::npos) return true;
    const std::string neu = pfad + (muster[0] == '*' ? muster.substr(1) : muster);
    if (neu.size() > max_pfad) {
        melde_oeffnen_fehlgeschlagen(neu);
        return false;
    }
    pfad = neu;
    return true;
}

}  // namespace datei_intern

}  // namespace zebo
