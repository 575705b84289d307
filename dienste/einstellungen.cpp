// The settings: defaults, bounds, reading and writing the INI line, the
// character mode byte and the text font that follows from the settings.
#include "dienste/einstellungen.h"

#include <algorithm>

#include "plattform/os.h"
#include "dienste/basis.h"
#include "dienste/farben.h"
#include "dienste/meldungen.h"

namespace zebo {

namespace {

// Joins the field numbers with ", ": {1, 2, 16} gives "1, 2, 16".
std::string feld_liste(const std::vector<int>& felder) {
    std::string t;
    for (int k : felder) t += (t.empty() ? "" : ", ") + std::to_string(k);
    return t;
}

// Names only the fields that were wrong and says what happens next: without
// a sound N and L the size dialog follows.
void melde_fehlerhafte_zeile(const zeilen_lesung& l) {
    const std::string datei = "Die Einstellungen in der Datei\n" + einstellungs_datei() + "\n";
    const std::string groesse = "Zebo fragt gleich nach der Zahl der Fenster und der Zeilenlänge";
    const std::string bleibt = "Die Datei bleibt unverändert, bis Sie unter\n\"Einstellungen\" auf SPEICHERN klicken.";
    // An unusable line lists every field as faulty, so the message names none of them.
    if (l.unbrauchbar) {
        warnung(datei + "sind unbrauchbar: die Zeile enthält keine 15 Zahlen.\n\n" + groesse +
                "\nund nimmt für alles andere die Standardwerte.\n" + bleibt);
        return;
    }
    const auto& f = l.fehler_felder;
    const std::string welche = (f.size() == 1 ? "Feld " : "Felder ") + feld_liste(f);
    // Example: faulty fields {2, 7} make groesse_aus_zeile false and nur_groesse false, so the
    // third text follows. With {2} only the size dialog is announced, and with {7} only defaults.
    const bool nur_groesse = std::all_of(f.begin(), f.end(), [](int k) { return k == 1 || k == 2; });
    std::string weiter;
    if (l.groesse_aus_zeile) weiter = "Zebo nimmt für " + std::string(f.size() == 1 ? "dieses Feld" : "diese Felder") + " die Standardwerte.";
    else if (nur_groesse) weiter = groesse + ".";
    else weiter = groesse + "\nund nimmt für die übrigen dieser Felder die Standardwerte.";
    warnung(datei + "sind fehlerhaft (" + welche + ").\n\n" + weiter + "\n" + bleibt);
}

// The raw line of the file; empty when the key is missing.
std::string lies_zeile() {
    // A missing key yields the empty default, which callers treat as "no line".
    return plattform::hole_profil_string(einstellungs_datei(), ini_sektion, ini_schluessel, "");
}

bool schreibe_zeile(const Einstellungen& e) {
    if (plattform::schreibe_profil_string(einstellungs_datei(), ini_sektion, ini_schluessel,
                                          formatiere_einstellungs_zeile(e)))
        return true;
    warnung("Die Einstellungen können nicht gespeichert werden in\n" + einstellungs_datei());
    return false;
}

}  // namespace

// One instance for the whole program, created on first call; every function here reads and changes
// it.
Einstellungen& einstellungen() {
    static Einstellungen e;
    return e;
}

bool groesse_gueltig(int fenster_zahl, int zeilen_laenge) {
    return fenster_zahl >= min_fenster_zahl && fenster_zahl <= max_fenster_zahl &&
           zeilen_laenge >= min_zeilen_laenge && zeilen_laenge <= max_zeilen_laenge;
}

std::string einstellungs_datei() { return basis_pfad("ZEBO_RSC/ZEBO.INI2"); }

bool lies_einstellungen() {
    const std::string zeile = lies_zeile();
    if (zeile.empty()) {
        einstellungen() = Einstellungen{};
        return false;
    }
    zeilen_lesung l = lies_einstellungs_zeile(zeile);
    // A line whose N or L was faulty counts as not present, so the frame asks for the size.
    l.werte.vorhanden = l.groesse_aus_zeile;
    einstellungen() = l.werte;
    // The message comes after the values are stored; the file itself is not rewritten.
    if (!l.fehler_felder.empty()) melde_fehlerhafte_zeile(l);
    return l.groesse_aus_zeile;
}

bool schreibe_einstellungen() { return schreibe_zeile(einstellungen()); }

// The flag is set in memory even when nothing can be written, so the dialog stays away for this
// session.
void speichere_start_dialog_aus() {
    Einstellungen& jetzt = einstellungen();
    jetzt.start_dialog_aus = true;
    const std::string zeile = lies_zeile();
    if (zeile.empty()) return;
    // The line is read again from the file, not taken from memory, so other unsaved changes in
    // einstellungen() are not written; only fields 11 to 13 come from memory.
    zeilen_lesung l = lies_einstellungs_zeile(zeile);
    // A faulty line is left for the user to save from the settings dialog.
    if (!l.fehler_felder.empty()) return;
    l.werte.start_dialog_aus = true;
    l.werte.masken_wahl_1 = jetzt.masken_wahl_1;
    l.werte.masken_wahl_2 = jetzt.masken_wahl_2;
    schreibe_zeile(l.werte);
}

void speichere_hinweis_schalter() {
    // Same rule as above: only fields 11, 12 and 13 are taken from memory into the line from the
    // file.
    const Einstellungen& jetzt = einstellungen();
    const std::string zeile = lies_zeile();
    if (zeile.empty()) return;
    zeilen_lesung l = lies_einstellungs_zeile(zeile);
    if (!l.fehler_felder.empty()) return;
    l.werte.masken_wahl_1 = jetzt.masken_wahl_1;
    l.werte.start_dialog_aus = jetzt.start_dialog_aus;
    l.werte.masken_wahl_2 = jetzt.masken_wahl_2;
    schreibe_zeile(l.werte);
}

void einstellungen_zuruecksetzen() {
    einstellungen() = Einstellungen{};
    // Scheme 0 (white) matches the default field 6.
    farben::waehle_schema(0);
}

unsigned char zeichen_modus_byte() { return einstellungen().ansi_modus ? 0 : 255; }

marker_werte aktuelle_marker() { return marker_fuer(einstellungen().ansi_modus); }

plattform::schrift_wahl text_schrift_wahl() {
    const Einstellungen& e = einstellungen();
    plattform::schrift_wahl s;
    int punkte = e.schrift_groesse;
    switch (e.schrift_art) {
        case 1: s.name = "Courier New"; break;
        case 2: s.name = "MS LineDraw"; break;
        case 3: s.name = e.schrift; break;
        default:
            s.name = e.ansi_modus ? "Fixedsys" : "Terminal";
            // Kind 0 ignores the stored size and always uses 9 points.
            punkte = 9;
            break;
    }
    // Kind 3 uses the stored weight, kinds 1 and 2 are bold (700) from 12 points up, and kind 0 is
    // always 400.
    s.gewicht = e.schrift_art == 3 ? e.schrift_gewicht : (e.schrift_art != 0 && punkte >= 12 ? 700 : 400);
    // Points become pixels at 96 per inch: 9 points give 864 / 72 = 12, and 12 points give 16. The
    // result is at least 1.
    s.hoehe = std::max(1, punkte * 96 / 72);
    return s;
}

}  // namespace zebo
