// The script mode: the frame started on the headless backend, then one
// instruction a line, each followed by a turn of the message queue.
#include "shell/skript.h"

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <thread>

#include "dienste/einstellungen.h"
#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "runs/lauf_zustand.h"
#include "shell/programm.h"
#include "shell/rahmen.h"
#include "shell/skript_antworten.h"
#include "shell/skript_sprache.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::skript {

namespace {

using namespace plattform;
namespace kopflos = plattform::kopflos;
namespace fs = std::filesystem;

// Used when warte-auf-lauf or warte-auf-fenster get no seconds argument.
constexpr int standard_wartezeit = 60;  // seconds of warte-auf-lauf and warte-auf-fenster
constexpr const char* aufruf = "Aufruf: zebo --skript DATEI [--basis ORDNER]";

// A script error: the line cannot be run as written.
struct zeilen_fehler {
    std::string meldung;
};

// beendet is set after each line once the frame window is gone and stops the loop;
// gemeldete_drucke counts the print jobs already written out, so melde_drucke reports only newer
// ones.
struct lauf_umgebung {
    std::ostream& aus;
    antworten& warte;
    std::string basis;
    bool beendet = false;
    std::size_t gemeldete_drucke = 0;
};

using worte = std::vector<std::string>;

void genau(const worte& w, std::size_t min, std::size_t max) {
    // Counts arguments without the instruction word. Example: "cursor 3" has 1 argument against
    // min = max = 2 and fails with "cursor braucht 2 Argumente". Only called on lines with at
    // least one word.
    if (w.size() - 1 < min || w.size() - 1 > max)
        throw zeilen_fehler{w[0] + " braucht " +
                            (min == max ? std::to_string(min) : std::to_string(min) + " bis " + std::to_string(max)) +
                            " Argumente"};
}

int zahl(const std::string& s, int min, int max) {
    // Only digits, at most nine of them, so stoi cannot overflow an int; "-1", "+3" and "" are not
    // numbers here.
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        throw zeilen_fehler{"keine Zahl: " + s};
    const int n = std::stoi(s);
    if (n < min || n > max) throw zeilen_fehler{"Zahl ausserhalb " + std::to_string(min) + ".." + std::to_string(max) + ": " + s};
    return n;
}

std::string pfad_in_basis(const lauf_umgebung& u, const std::string& pfad) {
    // Relative paths are joined to the base folder; absolute ones stay as written.
    return fs::path(pfad).is_absolute() ? pfad : (fs::path(u.basis) / pfad).string();
}

hwnd ziel_fenster() {
    const hwnd f = fokus();
    // Keys go to the focus window, or to the frame when none has focus or the handle no longer
    // names a window.
    return f && ist_fenster(f) ? f : rahmen_fenster();
}

int aktives_id() {
    const auto& t = tabelle();
    // An abbruch, not a line error: the line is valid, but nothing is open to act on.
    if (!t.gebaut || !ist_offen(t.aktives_fenster)) throw abbruch{"kein aktives Fenster"};
    return t.aktives_fenster;
}

// Sent as a menu command (source Q_MENUE) through the frame's procedure, like a menu click.
void befehl_senden(int befehl) { sende(rahmen_fenster(), N_BEFEHL, befehl_wparam(befehl, Q_MENUE)); }

// ------------------------------------------------------------ instructions

void lade_oder_neu(lauf_umgebung& u, const worte& w, int befehl) {
    genau(w, 1, 1);
    // The path answers this command's file dialog and no later one.
    u.warte.datei_vorne(pfad_in_basis(u, w[1]));
    befehl_senden(befehl);
    u.warte.vergiss_vorne();
}

void taste(lauf_umgebung&, const worte& w) {
    genau(w, 1, 1);
    const auto t = lies_taste(w[1]);
    if (!t) throw zeilen_fehler{"unbekannte Taste: " + w[1]};
    // lies_taste gives the key code, its modifiers and the character it types.
    kopflos::druecke_taste(ziel_fenster(), t->code, t->mods, t->zeichen);
}

void tippe(lauf_umgebung&, const worte& w) {
    genau(w, 1, 1);
    for (std::size_t pos = 0; pos < w[1].size();) {
        // lies_utf8_zeichen moves pos past one UTF-8 character; a negative result is typed as '?',
        // and a newline becomes the Enter key with '\r'.
        const long c = lies_utf8_zeichen(w[1], pos);
        if (c == '\n') kopflos::druecke_taste(ziel_fenster(), TASTE_EINGABE, 0, '\r');
        else kopflos::tippe_zeichen(ziel_fenster(), c < 0 ? '?' : static_cast<int>(c));
    }
}

void cursor(lauf_umgebung&, const worte& w) {
    genau(w, 2, 2);
    const int zeile = zahl(w[1], 1, max_zeilen_index);
    const int spalte = zahl(w[2], 1, 32000);
    setze_cursor(aktives_id(), zeile - 1, spalte - 2, sicht::folgt(true));
}

void klick(lauf_umgebung&, const worte& w) {
    genau(w, 2, 3);
    const int zeile = zahl(w[1], 1, max_zeilen_index) - 1;
    const int spalte = zahl(w[2], 1, 32000) - 1;
    // The kind picks both the button and the modifiers; "strg", "alt" and "strg+alt" are left
    // clicks with those keys held.
    const std::string art = w.size() > 3 ? w[3] : "links";
    static const std::map<std::string, int> mods = {
        {"links", 0}, {"rechts", 0}, {"doppelt", 0}, {"strg", MOD_STRG}, {"alt", MOD_ALT}, {"strg+alt", MOD_STRG | MOD_ALT}};
    const auto m = mods.find(art);
    if (m == mods.end()) throw zeilen_fehler{"unbekannte Klickart: " + art};
    const int id = aktives_id();
    const auto& t = tabelle();
    const AktuelleWerte& a = t.akt;
    // Scrolled into view first, as a user would before clicking.
    if (zeile < a.oberste_zeile || zeile > a.letzte_sichtbare_zeile || spalte < a.linke_spalte ||
        spalte > a.letzte_sichtbare_spalte)
        setze_cursor(id, zeile, spalte - 1, sicht::folgt(true));
    // a refers to t.akt, so x and y use the view after any scroll above. The point is the middle
    // of the character cell. Example: linker_rand 4, spalte 12, linke_spalte 10, zeichen_breite 8
    // gives 4 + 2·8 + 4 = 24.
    const int x = t.linker_rand + (spalte - a.linke_spalte) * t.zeichen_breite + t.zeichen_breite / 2;
    const int y = t.oberer_rand + (zeile - a.oberste_zeile) * t.zeilen_hoehe + t.zeilen_hoehe / 2;
    const hwnd h = t.slots[id].fenster_hwnd;
    const lparam lp = mache_lparam(x, y);
    const int flags = ((m->second & MOD_STRG) ? MK_STRG : 0) | ((m->second & MOD_ALT) ? MK_ALT : 0);
    // The modifiers stay set only while the mouse messages are sent and are cleared at the end, so
    // later keys are unmodified.
    kopflos::setze_modifikatoren(m->second);
    if (art == "rechts") {
        sende(h, N_MAUS_RECHTS_RUNTER, MK_RECHTS, lp);
        sende(h, N_MAUS_RECHTS_HOCH, 0, lp);
    } else {
        sende(h, N_MAUS_LINKS_RUNTER, MK_LINKS | flags, lp);
        sende(h, N_MAUS_LINKS_HOCH, flags, lp);
        if (art == "doppelt") {
            // A double click is a full down/up pair followed by the double-click message and its
            // up.
            sende(h, N_MAUS_LINKS_DOPPEL, MK_LINKS, lp);
            sende(h, N_MAUS_LINKS_HOCH, 0, lp);
        }
    }
    kopflos::setze_modifikatoren(0);
}

void antworte(lauf_umgebung& u, const worte& w) {
    genau(w, 1, 1);
    static const std::map<std::string, int> woerter = {
        {"ja", ID_JA}, {"nein", ID_NEIN}, {"ok", ID_OK}, {"abbrechen", ID_ABBRECHEN}};
    if (const auto it = woerter.find(w[1]); it != woerter.end()) {
        // Fixed words become button IDs with the flag false; otherwise a number 1 to 4 is queued
        // with the flag true. The word is kept for the report.
        u.warte.box({it->second, false, w[1]});
        return;
    }
    if (w[1] == "hilfe") throw zeilen_fehler{"Boxen dieses Systems haben keinen Knopf Hilfe"};
    u.warte.box({zahl(w[1], 1, 4), true, w[1]});
}

void dialog(lauf_umgebung& u, const worte& w, int zeile) {
    if (w.size() < 3) throw zeilen_fehler{"dialog braucht eine Dialog-Nummer und einen Knopf"};
    dialog_antwort a;
    a.zeile = zeile;
    // Every word between the dialog number and the last word must be FELD=WERT with a non-empty
    // field name; the value may be empty ("x="). The last word is the button.
    for (std::size_t k = 2; k + 1 < w.size(); ++k) {
        const auto gleich = w[k].find('=');
        if (gleich == std::string::npos || gleich == 0) throw zeilen_fehler{"FELD=WERT erwartet: " + w[k]};
        a.felder.emplace_back(w[k].substr(0, gleich), w[k].substr(gleich + 1));
    }
    a.taste = w.back();
    u.warte.dialog(zahl(w[1], 1, 65535), std::move(a));
}

void datei(lauf_umgebung& u, const worte& w) {
    genau(w, 1, 1);
    // "abbrechen" queues a cancelled file dialog instead of a path.
    if (w[1] == "abbrechen") u.warte.datei(std::nullopt);
    else u.warte.datei(pfad_in_basis(u, w[1]));
}

// drucke DATEI [KOPIEN] [sortiert|einzeln] / drucke abbrechen
void drucke(lauf_umgebung& u, const worte& w) {
    genau(w, 1, 3);
    if (w[1] == "abbrechen") {
        if (w.size() > 2) throw zeilen_fehler{"drucke abbrechen braucht keine weiteren Argumente"};
        u.warte.druck(std::nullopt);
        return;
    }
    druck_wahl d;
    d.pdf_datei = pfad_in_basis(u, w[1]);
    // Example: "drucke aus.pdf 2 einzeln" asks for 2 copies, not collated; any value left out
    // keeps the druck_wahl default.
    if (w.size() > 2) d.kopien = zahl(w[2], 1, 999);
    if (w.size() > 3) {
        if (w[3] != "sortiert" && w[3] != "einzeln") throw zeilen_fehler{"sortiert oder einzeln erwartet: " + w[3]};
        d.sortiert = w[3] == "sortiert";
    }
    u.warte.druck(d);
}

// schrift NAME PUNKTE / schrift abbrechen
void schrift(lauf_umgebung& u, const worte& w) {
    // "abbrechen" is checked before genau because it has one argument where a font choice needs
    // two.
    if (w.size() == 2 && w[1] == "abbrechen") {
        u.warte.schrift(std::nullopt);
        return;
    }
    genau(w, 2, 2);
    schrift_dialog_wahl s;
    s.name = w[1];
    s.punkte = zahl(w[2], 1, 200);
    u.warte.schrift(s);
}

// Every print job that ended since the last report: its file, its pages and
// the text of each page.
void melde_drucke(lauf_umgebung& u) {
    const std::vector<kopflos::druckauftrag> a = kopflos::druckauftraege();
    // Resumes after the jobs already reported, so each job is written out once across all lines.
    for (; u.gemeldete_drucke < a.size(); ++u.gemeldete_drucke) {
        const kopflos::druckauftrag& d = a[u.gemeldete_drucke];
        u.aus << "DRUCK " << in_anfuehrung(d.wahl.pdf_datei) << " "
              << (d.verworfen ? std::string("VERWORFEN") : std::to_string(d.seiten) + " Seiten") << "\n";
        int seite = 0;
        for (const std::string& z : d.zeilen) {
            if (z == "seite_anfang") u.aus << "SEITE " << ++seite << "\n";
            // A page's text comes from "text_aus X Y TEXT" lines: the rest after the third field
            // is printed. Example: "text_aus 10 20 Hallo" finds spaces at 11 and 14 and prints
            // "Hallo". Lines without both spaces are skipped.
            if (z.rfind("text_aus ", 0) != 0) continue;
            const auto x_ende = z.find(' ', 9);
            const auto y_ende = x_ende == std::string::npos ? x_ende : z.find(' ', x_ende + 1);
            if (y_ende != std::string::npos) u.aus << z.substr(y_ende + 1) << "\n";
        }
    }
    u.aus.flush();
}

void erwarte(lauf_umgebung& u, const worte& w) {
    genau(w, 1, 2);
    // With one argument the first field stays empty; with two both are set.
    if (w.size() == 2) u.warte.erwarte({std::nullopt, w[1]});
    else u.warte.erwarte({w[1], w[2]});
}

// The text window whose title ends on `ende`; 0 when there is none.
hwnd fenster_mit_titel(const std::string& ende) {
    for (const WindowSlot& s : tabelle().slots) {
        if (!s.benutzt || !s.fenster_hwnd) continue;
        const std::string name = titel(s.fenster_hwnd);
        // A suffix match; the first used slot in table order wins, and an empty ende matches any
        // window.
        if (name.size() >= ende.size() && name.compare(name.size() - ende.size(), ende.size(), ende) == 0)
            return s.fenster_hwnd;
    }
    return 0;
}

void fenster(lauf_umgebung&, const worte& w) {
    genau(w, 1, 1);
    const hwnd h = fenster_mit_titel(w[1]);
    if (!h) throw abbruch{"kein Fenster " + w[1]};
    setze_fokus(h);
}

// Pumps the queue until `fertig` holds; after `sekunden` the script ends with
// `meldung`. A quit of the workbench ends the wait too.
void warte_bis(const std::function<bool()>& fertig, int sekunden, const std::string& meldung) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    while (!fertig()) {
        // A failed pump (the workbench quit) ends the wait without an error; the deadline is
        // checked after each turn, with 10 ms between turns.
        if (!kopflos::pumpe()) return;
        if (std::chrono::steady_clock::now() > ende) throw abbruch{meldung};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Waits for a window that another process makes open (files handed over).
void warte_auf_fenster(lauf_umgebung&, const worte& w) {
    genau(w, 1, 2);
    // An optional wait of 1 to 86400 seconds.
    const int sekunden = w.size() > 2 ? zahl(w[2], 1, 86400) : standard_wartezeit;
    warte_bis([&] { return fenster_mit_titel(w[1]) != 0; }, sekunden,
              "kein Fenster " + w[1] + " nach " + std::to_string(sekunden) + " Sekunden");
}

void warte_auf_lauf(lauf_umgebung&, const worte& w) {
    genau(w, 0, 1);
    const int sekunden = w.size() > 1 ? zahl(w[1], 1, 86400) : standard_wartezeit;
    warte_bis([] { return !lauf_offen(); }, sekunden,
              "der Lauf ist nach " + std::to_string(sekunden) + " Sekunden nicht fertig");
}

void zeige(lauf_umgebung& u, const worte& w) {
    genau(w, 0, 0);
    const int id = aktives_id();
    const std::int32_t letzte = letzte_zeile_von(id);
    // The header gives the title and the line count, since letzte is a 0-based index.
    u.aus << "TEXT " << in_anfuehrung(titel(tabelle().slots[id].fenster_hwnd)) << " " << letzte + 1 << "\n";
    for (std::int32_t i = 0; i <= letzte; ++i) {
        std::string bytes;
        for (std::int32_t k = 0; k <= letztpos_von(id, i); ++k) bytes.push_back(zeichen_an(id, i, k));
        // Trailing blanks are removed; a line of only blanks becomes empty, since npos + 1 wraps
        // to 0.
        bytes.erase(bytes.find_last_not_of(' ') + 1);
        // The bytes are read as OEM or ANSI text according to the mode in effect.
        u.aus << text_nach_utf8(bytes, einstellungen().ansi_modus) << "\n";
    }
    u.aus.flush();
}

// The caret of the active window as the script counts (line and column from 1,
// column of the character after the caret), its first visible line, the write lock.
void position(lauf_umgebung& u, const worte& w) {
    genau(w, 0, 0);
    const AktuelleWerte& a = tabelle().akt;
    // Caret line + 1, caret column + 2 (the script's column), first visible line + 1, then the
    // write lock state.
    u.aus << "POSITION " << a.crs_zeile + 1 << " " << a.crs_spalte + 2 << " " << a.oberste_zeile + 1 << " "
          << (tabelle().schreibsperre ? "sperre" : "frei") << "\n";
    u.aus.flush();
}

void ende(lauf_umgebung& u, const worte& w) {
    genau(w, 0, 0);
    // The exit runs as a menu command, with whatever confirmation it brings; beendet follows after
    // the pump when the frame is gone.
    befehl_senden(IDM_VERLASSEN);
}

void befehl(lauf_umgebung&, const worte& w) {
    genau(w, 1, 1);
    // Any command number 1 to 65535 is sent as a menu command, without a check that the number
    // exists.
    befehl_senden(zahl(w[1], 1, 65535));
}

void fuehre_zeile_aus(lauf_umgebung& u, const worte& w, int zeile) {
    using anweisung = std::function<void(lauf_umgebung&, const worte&)>;
    static const std::map<std::string, anweisung> anweisungen = {
        {"lade", [](lauf_umgebung& u, const worte& w) { lade_oder_neu(u, w, IDM_LADEN); }},
        {"neu", [](lauf_umgebung& u, const worte& w) { lade_oder_neu(u, w, IDM_NEUE_DATEI); }},
        {"befehl", befehl},
        {"taste", taste},
        {"tippe", tippe},
        {"cursor", cursor},
        {"klick", klick},
        {"antworte", antworte},
        {"datei", datei},
        {"drucke", drucke},
        {"schrift", schrift},
        {"erwarte", erwarte},
        {"fenster", fenster},
        {"warte-auf-lauf", warte_auf_lauf},
        {"warte-auf-fenster", warte_auf_fenster},
        {"zeige", zeige},
        {"position", position},
        {"ende", ende},
    };
    // A dialog line needs its script line number and only queues an answer, so it skips the pump,
    // the print report and the end check below.
    if (w[0] == "dialog") {
        dialog(u, w, zeile);
        return;
    }
    const auto it = anweisungen.find(w[0]);
    if (it == anweisungen.end()) throw zeilen_fehler{"unbekannte Anweisung: " + w[0]};
    it->second(u, w);
    // Each instruction gets one turn of the queue, then new print jobs are reported and the end of
    // the frame is noticed.
    kopflos::pumpe();
    melde_drucke(u);
    u.beendet = !ist_fenster(rahmen_fenster());
}

struct aufruf_werte {
    std::string skript;
    std::string basis;
};

std::optional<aufruf_werte> lies_aufruf(const std::vector<std::string>& a) {
    aufruf_werte w;
    for (std::size_t k = 0; k < a.size(); ++k) {
        // Options come in pairs with a value; an option without a value or an unknown word gives
        // nullopt, and a repeated option keeps its last value.
        if (k + 1 >= a.size()) return std::nullopt;
        if (a[k] == "--skript") w.skript = a[++k];
        else if (a[k] == "--basis") w.basis = a[++k];
        else return std::nullopt;
    }
    // --skript is required; --basis is optional.
    if (w.skript.empty()) return std::nullopt;
    return w;
}

std::optional<std::vector<std::string>> lies_zeilen(const std::string& pfad) {
    // getline splits only at '\n', so a '\r' before it stays in the line for zerlege.
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::vector<std::string> zeilen;
    std::string z;
    while (std::getline(ein, z)) zeilen.push_back(z);
    return zeilen;
}

int fuehre_skript_aus(lauf_umgebung& u, const std::vector<std::string>& zeilen, std::ostream& fehler) {
    for (std::size_t n = 0; n < zeilen.size() && !u.beendet; ++n) {
        const int nummer = static_cast<int>(n + 1);
        try {
            std::string grund;
            const auto w = zerlege(zeilen[n], grund);
            if (!w) throw zeilen_fehler{grund};
            // An empty word list is skipped; it is not an instruction.
            if (w->empty()) continue;
            fuehre_zeile_aus(u, *w, nummer);
        } catch (const zeilen_fehler& f) {
            // The first error ends the script at once; later lines do not run.
            fehler << "Skriptfehler in Zeile " << nummer << ": " << f.meldung << std::endl;
            return skript_fehler;
        } catch (const abbruch& a) {
            fehler << "Abbruch in Zeile " << nummer << ": " << a.meldung << std::endl;
            return abgebrochen;
        }
    }
    return durchgelaufen;
}

}  // namespace

bool ist_skript_aufruf(int argc, char** argv) {
    // Any argument equal to --skript picks the script mode, wherever it stands.
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], "--skript") == 0) return true;
    return false;
}

int skript_programm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    const auto a = lies_aufruf(argumente);
    if (!a) {
        fehler << aufruf << std::endl;
        return skript_fehler;
    }
    const auto zeilen = lies_zeilen(a->skript);
    if (!zeilen) {
        fehler << "Skript nicht lesbar: " << a->skript << std::endl;
        return skript_fehler;
    }
    std::error_code fc;
    // An empty --basis means the current directory; chdir makes the process's relative paths
    // resolve in the base folder too.
    const std::string basis = a->basis.empty() ? fs::current_path(fc).string() : fs::absolute(a->basis, fc).string();
    if (fc || ::chdir(basis.c_str()) != 0) {
        fehler << "Basisordner nicht erreichbar: " << basis << std::endl;
        return skript_fehler;
    }
    // The headless backend and the answer giver are in place before the frame exists, so dialogs
    // during start-up already get answers.
    kopflos::installiere();
    antworten warte(aus);
    kopflos::setze_antwortgeber(warte.geber());
    lauf_umgebung u{aus, warte, basis};
    // Start-up as at a normal start; its size and start dialogs take their defaults.
    warte.start_phase(true);
    int status = durchgelaufen;
    if (!starte_rahmen()) {
        fehler << "Der Rahmen konnte nicht erzeugt werden" << std::endl;
        status = abgebrochen;
    } else {
        // One turn of the queue lets the deferred start-up messages run before the script's first
        // line.
        kopflos::pumpe();
        warte.start_phase(false);
        status = fuehre_skript_aus(u, *zeilen, fehler);
    }
    // Unused answers are reported only after a script that ran to its end.
    if (status == durchgelaufen) warte.melde_unbenutzte();
    kopflos::setze_antwortgeber({});
    // The frame is destroyed if still there and all frame state reset, so a later run in the same
    // process starts fresh.
    if (ist_fenster(rahmen_fenster())) zerstoere_fenster(rahmen_fenster());
    rahmen_zuruecksetzen();
    aus.flush();
    return status;
}

}  // namespace zebo::skript
