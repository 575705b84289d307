/*
 * Turns an SPSS dictionary listing into a program: lies_liste hands each listing line to
 * spss_leser, whose zustand_ moves from header search through each variable's name, write format
 * and missing value to its value labels, and back on the next variable line. After the listing,
 * beende closes the name list, programm_schluss appends the tail from the table and counters, and
 * the data file is rewritten only when a variable declares decimals.
 */
#include "converter/spss_leser.h"

#include "converter/ausgabe_datei.h"
#include "converter/daten_umschreiber.h"
#include "converter/fehlende_werte.h"
#include "converter/fortschritts_melder.h"
#include "converter/konvertierung.h"
#include "converter/namen.h"
#include "converter/spss_zeilen.h"
#include "converter/wertelabels.h"
#include "converter/zeilen_leser.h"

namespace zebo::konverter {
namespace {

// Lines of the listing are read into 255 bytes; what lies beyond is not part
// of any field the listing has.
constexpr std::size_t max_zeilenlaenge = 254;

constexpr const char* text_liste_fehlt = "SPSS-Dictionary kann nicht geoeffnet werden";
constexpr const char* text_datendatei = "Datendatei kann nicht geoeffnet werden";

enum namensquelle_art : int { aus_labels = 1, aus_namen = 2 };

// True when any of rows 1..n declares decimals, n being the count of variables read, not the table
// size.
bool hat_dezimalen(const variablen_tabelle& t, int n) {
    for (int i = 1; i <= n; ++i)
        if (t[i].dezimalen > 0) return true;
    return false;
}

void mit_sanduhr(umgebung& u, bool an) {
    if (u.sanduhr) u.sanduhr(an);
}

}  // namespace

spss_leser::spss_leser(const konverter_einstellungen& e, variablen_tabelle& tabelle, umgebung& u)
    : e_(e), tabelle_(tabelle), u_(u) {}

void spss_leser::nach_oem(std::string& text) const {
    if (u_.ansi_nach_oem) u_.ansi_nach_oem(text);
}

// A missing value is taken only right after the write format; any other line there, and every line
// in nach_kw, is tried as the next variable's line and otherwise as a value label.
bool spss_leser::verarbeite(std::string_view zeile, std::string& ausgabe) {
    switch (zustand_) {
        case sucht_kopf:
            if (ist_kopfzeile(zeile, e_.spss_version)) zustand_ = erwartet_variable;
            return true;
        case erwartet_variable: return variable_beginnt(zeile, ausgabe);
        case vor_format:
            if (auto format = schreibformat(zeile)) {
                lies_schreibformat(*format, *tabelle_.zeile(zaehler_.n));
                zustand_ = nach_format;
            }
            return true;
        case nach_format:
            if (auto kw = fehlender_wert(zeile)) {
                variable& v = *tabelle_.zeile(zaehler_.n);
                v.hat_kw = 1;
                v.kw_wert = *kw;
                zustand_ = nach_kw;
                return true;
            }
            [[fallthrough]];
        default:
            if (lies_variablen_zeile(zeile, e_.spss_version)) {
                zustand_ = erwartet_variable;
                return variable_beginnt(zeile, ausgabe);
            }
            nach_den_kw(zeile, ausgabe);
            return true;
    }
}

bool spss_leser::variable_beginnt(std::string_view zeile, std::string& ausgabe) {
    const auto gelesen = lies_variablen_zeile(zeile, e_.spss_version);
    if (!gelesen) return true;
    std::string name = gelesen->name;
    // An empty label after the length rule keeps the SPSS name.
    if (e_.namensquelle == aus_labels) {
        std::string label = laengenregel(gelesen->label, e_.namenslaenge, e_.anpassung, u_.rueckfrage);
        if (!label.empty()) name = std::move(label);
    }
    // The count rises before the test, so with variablenzahl 3 the fourth variable line writes the
    // error comment and stops reading.
    if (++zaehler_.n > e_.variablenzahl) {
        ausgabe += zu_viele_variablen_kommentar();
        return false;
    }
    zustand_ = vor_format;
    // The ';' ends the previous entry, its value labels included.
    if (zaehler_.n > 1) ausgabe += ';';
    ersetze_in_variablennamen(name);
    nach_oem(name);
    ausgabe += "\nN" + std::to_string(zaehler_.n) + "=" + name;
    // Length is counted after replacement and OEM conversion, plus 2: the name ALTER adds 7.
    zaehler_.v_namen_laenge += static_cast<int>(name.size()) + 2;
    return true;
}

// The header restarts the counter so the first label gets the ':' separator; other label lines go
// to the variable written last.
void spss_leser::nach_den_kw(std::string_view zeile, std::string& ausgabe) {
    if (ist_wertelabel_kopf(zeile)) {
        label_zaehler_ = 1;
        return;
    }
    if (auto label = wertelabel(zeile)) wertelabel_schreiben(*label, ausgabe);
}

void spss_leser::wertelabel_schreiben(const std::string& roh, std::string& ausgabe) {
    std::string label = laengenregel(roh, e_.namenslaenge, e_.anpassung, u_.rueckfrage);
    ausgabe += wertelabel_trenner(label_zaehler_);
    ersetze_in_wertelabel(label);
    nach_oem(label);
    ausgabe += label;
    ++label_zaehler_;
    ++zaehler_.a_namen;
    // Labels are counted like names, each adding its length plus 2.
    zaehler_.a_namen_laenge += static_cast<int>(label.size()) + 2;
}

// The ';' closes the last entry even when no variable was found.
bool spss_leser::beende(std::string& ausgabe) {
    ausgabe += ';';
    zaehler_.a_namen += 100;
    if (zaehler_.n > 0) return true;
    ausgabe += keine_variablen_kommentar();
    return false;
}

namespace {

// How reading the listing ended.
enum class lese_ende { fertig, zu_viele, unlesbar };

// Lines are cut to 254 bytes, and each line's text is written before a stop is checked, so the
// too-many-variables comment lands in the program; binary content or a read error makes the
// listing unreadable.
lese_ende lies_liste(zeilen_leser& liste, spss_leser& leser, ausgabe_datei& programm,
                     const std::function<void(int)>& fortschritt) {
    std::string zeile, text;
    fortschritts_melder melder(fortschritt, liste.groesse());
    while (liste.naechste(zeile)) {
        melder.melde(liste.gelesen());
        if (liste.binaer()) return lese_ende::unlesbar;
        if (zeile.size() > max_zeilenlaenge) zeile.resize(max_zeilenlaenge);
        text.clear();
        const bool weiter = leser.verarbeite(zeile, text);
        programm.schreibe(text);
        if (!weiter) return lese_ende::zu_viele;
    }
    return liste.fehler() ? lese_ende::unlesbar : lese_ende::fertig;
}

}  // namespace

int konvertiere_spss(const konverter_einstellungen& e, umgebung& u) {
    auto tabelle = lege_tabelle_an(e.variablenzahl, u);
    if (!tabelle) return ergebnis_kein_speicher;
    ausgabe_datei programm;
    if (!programm_zulaessig(e, {&e.eingabedatei, &e.datendatei}) || !programm.oeffne(e.programmdatei)) {
        zeige_fehler(u, text_programm_fehler);
        return ergebnis_fehler;
    }
    programm.schreibe(programm_kopf(e, quelle::spss));
    zeilen_leser liste(e.eingabedatei);
    if (!liste.offen()) return abbrechen(programm, u, text_liste_fehlt);
    programm.schreibe(mitteilung_kasten(e.programmdatei));

    spss_leser leser(e, *tabelle, u);
    const lese_ende ende = lies_liste(liste, leser, programm, u.fortschritt);
    if (ende == lese_ende::unlesbar) return abbrechen(programm, u, text_liste_fehlt);
    if (ende == lese_ende::zu_viele) return zu_viele_variablen(programm, e, u);

    std::string text;
    const bool gefunden = leser.beende(text);
    programm.schreibe(text);
    // Finding no variables is reported, yet the tail is still written.
    if (!gefunden) zeige_fehler(u, text_keine_variablen);
    programm.schreibe(programm_schluss(*tabelle, leser.zaehlerstand(), e, lese_format::fix));
    if (!schliesse_programm(programm, u)) return ergebnis_fehler;
    // The data file is rewritten only after the program closed successfully; a failure there is
    // shown but still ends in abschliessen.
    if (hat_dezimalen(*tabelle, leser.zaehlerstand().n)) {
        mit_sanduhr(u, true);
        const bool ok = schreibe_daten_um(e.datendatei, u.fortschritt);
        mit_sanduhr(u, false);
        if (!ok) zeige_fehler(u, text_datendatei);
    }
    return abschliessen(e, u);
}

}  // namespace zebo::konverter
