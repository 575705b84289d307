// The free functions of the platform interface that the backend answers alone.
#include "plattform/backend.h"
#include "plattform/kern/beschleuniger.h"
#include "plattform/kern/kern.h"

namespace plattform {

// The value comes from the backend on every call. The accelerator lookup uses it to match key
// entries and to require Ctrl for character entries.
int modifikatoren() { return backend().modifikatoren(); }

// The handle is checked in the core, so the backend only sees handles that have a record; a dead
// handle does nothing.
void zeige_fenster(hwnd h, zeige_modus m) {
    if (ist_fenster(h)) backend().zeige(h, m);
}
// Because of short-circuit evaluation, the backend is not asked about a dead handle and the answer
// is false.
bool ist_minimiert(hwnd h) { return ist_fenster(h) && backend().ist_minimiert(h); }
bool ist_maximiert(hwnd h) { return ist_fenster(h) && backend().ist_maximiert(h); }
bool ist_sichtbar(hwnd h) { return ist_fenster(h) && backend().ist_sichtbar(h); }
void bewege_fenster(hwnd h, rechteck lage) {
    if (ist_fenster(h)) backend().bewege(h, lage);
}
// A dead window gives a default-constructed rechteck, not the last known position.
rechteck fenster_rechteck(hwnd h) { return ist_fenster(h) ? backend().fenster_rechteck(h) : rechteck{}; }
rechteck client_rechteck(hwnd h) { return ist_fenster(h) ? backend().client_rechteck(h) : rechteck{}; }
// Only checks that the handle is alive. Whether it really is a frame is left to the backend.
rechteck text_bereich(hwnd rahmen) { return ist_fenster(rahmen) ? backend().text_bereich(rahmen) : rechteck{}; }

// fokus() changes only when the backend then sends N_FOKUS_ERHALTEN through sende, not at this
// call.
void setze_fokus(hwnd h) {
    if (ist_fenster(h)) backend().setze_fokus(h);
}
// Gives 0 for a dead frame without asking the backend.
hwnd aktives_kind(hwnd rahmen) { return ist_fenster(rahmen) ? backend().aktives_kind(rahmen) : 0; }

// Like the calls around it, a dead handle is a no-op and the backend is not called.
void invalidiere(hwnd h) {
    if (ist_fenster(h)) backend().invalidiere(h);
}
void aktualisiere(hwnd h) {
    if (ist_fenster(h)) backend().aktualisiere(h);
}
// dx, dy and bereich are passed on unchanged; this layer does no clipping.
void scrolle_fenster(hwnd h, int dx, int dy, rechteck bereich) {
    if (ist_fenster(h)) backend().scrolle(h, dx, dy, bereich);
}

// ---------------------------------------------------------------- menus, bars
void setze_menue(hwnd r, const menue_vorlage& m) { backend().setze_menue(r, m); }
// The menu and bar functions pass r on without the liveness check the window functions above make.
// Handling an unknown r is up to the backend.
void menue_aktivieren(hwnd r, int befehl, bool an) { backend().menue_aktivieren(r, befehl, an); }
void menue_haken(hwnd r, int befehl, bool an) { backend().menue_haken(r, befehl, an); }
bool menue_ist_aktiv(hwnd r, int befehl) { return backend().menue_ist_aktiv(r, befehl); }
bool menue_hat_haken(hwnd r, int befehl) { return backend().menue_hat_haken(r, befehl); }

int erzeuge_werkzeugleiste(hwnd r, int id) { return backend().erzeuge_werkzeugleiste(r, id); }
// The overloads without leiste address ERSTE_LEISTE; the others name the bar explicitly.
void leiste_standardknopf(hwnd r, standard_bild b, int befehl) {
    backend().leiste_standardknopf(r, ERSTE_LEISTE, b, befehl);
}
void leiste_standardknopf(hwnd r, int leiste, standard_bild b, int befehl) {
    backend().leiste_standardknopf(r, leiste, b, befehl);
}
void leiste_trenner(hwnd r) { backend().leiste_trenner(r, ERSTE_LEISTE); }
void leiste_trenner(hwnd r, int leiste) { backend().leiste_trenner(r, leiste); }
void leiste_textknopf(hwnd r, int befehl, const std::string& text, rechteck lage) {
    backend().leiste_textknopf(r, ERSTE_LEISTE, befehl, text, lage);
}
void leiste_textknopf(hwnd r, int leiste, int befehl, const std::string& text, rechteck lage) {
    backend().leiste_textknopf(r, leiste, befehl, text, lage);
}
void leiste_eigenknopf(hwnd r, int befehl, rechteck lage) { backend().leiste_eigenknopf(r, ERSTE_LEISTE, befehl, lage); }
void leiste_eigenknopf(hwnd r, int leiste, int befehl, rechteck lage) {
    backend().leiste_eigenknopf(r, leiste, befehl, lage);
}
void leiste_knopf_aktivieren(hwnd r, int befehl, bool an) { backend().leiste_knopf_aktivieren(r, befehl, an); }
bool leiste_knopf_ist_aktiv(hwnd r, int befehl) { return backend().leiste_knopf_ist_aktiv(r, befehl); }
void leiste_knopf_text(hwnd r, int befehl, const std::string& text) { backend().leiste_knopf_text(r, befehl, text); }
void leiste_knopf_neu_zeichnen(hwnd r, int befehl) { backend().leiste_knopf_neu_zeichnen(r, befehl); }
void setze_leisten_hoehe(hwnd r, int hoehe) { backend().setze_leisten_hoehe(r, ERSTE_LEISTE, hoehe); }
void setze_leisten_hoehe(hwnd r, int leiste, int hoehe) { backend().setze_leisten_hoehe(r, leiste, hoehe); }
// Without leiste, the height asks for ALLE_LEISTEN. The setter without leiste sets ERSTE_LEISTE
// only, so the two need not match.
int leisten_hoehe(hwnd r) { return backend().leisten_hoehe(r, ALLE_LEISTEN); }
int leisten_hoehe(hwnd r, int leiste) { return backend().leisten_hoehe(r, leiste); }
void erzeuge_statusleiste(hwnd r, int id, const std::string& text) { backend().erzeuge_statusleiste(r, id, text); }
void statusleiste_text(hwnd r, const std::string& text) { backend().statusleiste_text(r, text); }
std::string statusleiste_text(hwnd r) { return backend().statusleiste_text(r); }
// The percentage is passed on as given, with no clamping here.
void statusleiste_fortschritt(hwnd r, int prozent) { backend().statusleiste_fortschritt(r, prozent); }

// ------------------------------------------------------------- boxes, dialogs
int meldungs_box(hwnd besitzer, const std::string& text, const std::string& titel, unsigned art) {
    // While sperre lives, modal_aktiv() is true and uebersetze_beschleuniger returns false, so
    // keys reach the box instead of becoming commands. The destructor lowers the count again even
    // if the call leaves by an exception.
    kern::modal_sperre sperre;
    return backend().meldungs_box(besitzer, text, titel, art);
}

// Each blocking dialog takes the same lock for the length of its call, and the locks nest by
// count.
bool datei_dialog(hwnd besitzer, datei_dialog_wahl& wahl) {
    kern::modal_sperre sperre;
    return backend().datei_dialog(besitzer, wahl);
}
bool schrift_dialog(hwnd besitzer, schrift_dialog_wahl& wahl) {
    kern::modal_sperre sperre;
    return backend().schrift_dialog(besitzer, wahl);
}
bool farb_dialog(hwnd besitzer, farbe& f) {
    kern::modal_sperre sperre;
    return backend().farb_dialog(besitzer, f);
}
bool druck_dialog(hwnd besitzer, druck_wahl& wahl) {
    kern::modal_sperre sperre;
    return backend().druck_dialog(besitzer, wahl);
}
// Getting the printer's device runs no dialog, so it takes no lock.
std::unique_ptr<Geraet> drucker_geraet(const druck_wahl& wahl) { return backend().drucker_geraet(wahl); }
// The print-abort window is opened without modal_sperre, so accelerators stay active while it is
// shown.
void oeffne_druck_abbruch(hwnd besitzer, const std::string& titel, const std::string& text) {
    backend().oeffne_druck_abbruch(besitzer, titel, text);
}
bool druck_abgebrochen() { return backend().druck_abgebrochen(); }
void schliesse_druck_abbruch() { backend().schliesse_druck_abbruch(); }

// The dialog's handle comes from the same counter as windows, so it differs from every window
// handle. It has no window record, though: ist_fenster is false for it, and sende to it returns 0.
int dialog_box(const dialog_vorlage& v, hwnd besitzer, dialog_prozedur p) {
    kern::modal_sperre sperre;
    return backend().dialog_box(kern::neuer_handle(), v, besitzer, std::move(p));
}
// The dlg_ functions pass d and the control id on unchecked.
void dlg_ende(hwnd d, int code) { backend().dlg_ende(d, code); }
void dlg_setze_text(hwnd d, int id, const std::string& text) { backend().dlg_setze_text(d, id, text); }
std::string dlg_text(hwnd d, int id) { return backend().dlg_text(d, id); }
void dlg_setze_haken(hwnd d, int id, bool an) { backend().dlg_setze_haken(d, id, an); }
bool dlg_haken(hwnd d, int id) { return backend().dlg_haken(d, id); }
void dlg_aktivieren(hwnd d, int id, bool an) { backend().dlg_aktivieren(d, id, an); }
void dlg_zeigen(hwnd d, int id, bool an) { backend().dlg_zeigen(d, id, an); }
void dlg_fokus(hwnd d, int id) { backend().dlg_fokus(d, id); }
void dlg_liste_leeren(hwnd d, int id) { backend().dlg_liste_leeren(d, id); }
void dlg_liste_hinzu(hwnd d, int id, const std::string& zeile) { backend().dlg_liste_hinzu(d, id, zeile); }
int dlg_liste_anzahl(hwnd d, int id) { return backend().dlg_liste_anzahl(d, id); }
std::string dlg_liste_zeile(hwnd d, int id, int index) { return backend().dlg_liste_zeile(d, id, index); }
int dlg_liste_auswahl(hwnd d, int id) { return backend().dlg_liste_auswahl(d, id); }
void dlg_liste_waehle(hwnd d, int id, int index) { backend().dlg_liste_waehle(d, id, index); }
// min, max and pos go to the backend unchecked; this layer keeps no ordering between them.
void dlg_schieber(hwnd d, int id, int min, int max, int pos) { backend().dlg_schieber(d, id, min, max, pos); }
int dlg_schieber_pos(hwnd d, int id) { return backend().dlg_schieber_pos(d, id); }

// ------------------------------------------------------------ drawing and misc
std::unique_ptr<Geraet> hole_geraet(hwnd h) { return backend().hole_geraet(h); }
// The measuring device belongs to no window, unlike hole_geraet.
std::unique_ptr<Geraet> mess_geraet() { return backend().mess_geraet(); }
// The caret and scroll functions do not check h, unlike zeige_fenster and the calls near it.
void erzeuge_caret(hwnd h, int breite, int hoehe) { backend().erzeuge_caret(h, breite, hoehe); }
void setze_caret_pos(hwnd h, int x, int y) { backend().setze_caret_pos(h, x, y); }
void zeige_caret(hwnd h, bool an) { backend().zeige_caret(h, an); }
void zerstoere_caret(hwnd h) { backend().zerstoere_caret(h); }
void setze_scroll_bereich(hwnd h, achse a, int min, int max) { backend().setze_scroll_bereich(h, a, min, max); }
void setze_scroll_pos(hwnd h, achse a, int pos) { backend().setze_scroll_pos(h, a, pos); }
int scroll_pos(hwnd h, achse a) { return backend().scroll_pos(h, a); }
void scroll_leiste_aktivieren(hwnd h, achse a, bool an) { backend().scroll_leiste_aktivieren(h, a, an); }

int system_metrik(metrik m) { return backend().system_metrik(m); }
int farb_tiefe() { return backend().farb_tiefe(); }
void setze_mauszeiger_pos(int x, int y) { backend().setze_mauszeiger_pos(x, y); }
void warte_cursor(bool an) { backend().warte_cursor(an); }
void piep() { backend().piep(); }
// The timer is named by h and id together, and beende_zeitgeber takes the same pair.
void setze_zeitgeber(hwnd h, int id, int ms) { backend().setze_zeitgeber(h, id, ms); }
void beende_zeitgeber(hwnd h, int id) { backend().beende_zeitgeber(h, id); }
// The version is a default-constructed value and is never asked of the backend.
plattform_version version() { return plattform_version{}; }

}  // namespace plattform
