/*
 * Runs the converter's main window. Help and info leave the window open, while a conversion or
 * "Beenden" destroys it and so ends the run. A conversion opens the settings dialog and, after OK,
 * converts with a fenster_umgebung. The outcome goes into the single static zebosps_zustand, which
 * the destroy handler reads to choose between cancel mark and exit code.
 */
#include "converter/fenster/hauptfenster.h"

#include "converter/excel_leser.h"
#include "converter/fenster/block_zugriff.h"
#include "converter/fenster/einstellungs_dialog.h"
#include "converter/fenster/fenster_umgebung.h"
#include "converter/fenster/hilfe_dialog.h"
#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "converter/spss_block.h"
#include "converter/konvertierung.h"
#include "converter/spss_leser.h"

namespace zebo::zebosps {

using namespace plattform;

zebosps_zustand& zustand() {
    // A function-local static, so there is one state for the process; it is reset when the window
    // starts.
    static zebosps_zustand z;
    return z;
}

namespace {

void zeichne(hwnd h) {
    auto g = hole_geraet(h);
    const rechteck r = client_rechteck(h);
    g->fuelle_rechteck(0, 0, r.breite(), r.hoehe(), farbe{255, 255, 255});
    g->setze_textfarbe(farbe{0, 0, 0});
    g->setze_text_hintergrund(farbe{255, 255, 255}, false);
    // Centres the line in the client area using the measured text width and the font height.
    const int x = (r.breite() - g->text_breite(fenster_zeile)) / 2;
    const int y = (r.hoehe() - g->masse().hoehe) / 2;
    g->text_aus(x, y, fenster_zeile);
}

// Menu ids 1 and 20: the settings dialog and, after OK, the conversion.
// Whatever the outcome, the window goes, and with it the program.
void konvertiere(hwnd h, bool spss) {
    zebosps_zustand& z = zustand();
    // Cleared first, so a window destroyed after a cancelled dialog or a failed conversion writes
    // the cancel mark.
    z.fertig_flag = 0;
    // Only a warning: the settings dialog still opens without the block.
    if (!block_vorhanden()) meldungs_box(h, text_kein_block, "", MB_OK | MB_AUSRUFE);
    auto& e = z.einstellungen;
    if ((spss ? spss_einstellungen(h, e) : excel_einstellungen(h, e)) == 1) {
        fenster_umgebung umgebung(h);
        const int ergebnis =
            spss ? konverter::konvertiere_spss(e, umgebung.u()) : konverter::konvertiere_excel(e, umgebung.u());
        if (ergebnis == konverter::ergebnis_kein_speicher) {
            // On out of memory the destroy handler leaves the block alone, and the program exits
            // with code 1.
            z.ohne_rueckschreiben = true;
            z.ende_code = 1;
        }
        // Only a path that reached the block counts: otherwise zebo must see the cancel mark.
        z.fertig_flag = ergebnis == konverter::ergebnis_erfolg && umgebung.zurueckgeschrieben() ? 1 : 0;
    }
    zerstoere_fenster(h);
}

void beim_zerstoeren() {
    zebosps_zustand& z = zustand();
    // Writes the cancel mark unless a conversion succeeded or ran out of memory. For example,
    // after "Beenden" fertig_flag is 0, so the mark is written.
    if (z.fertig_flag == 0 && !z.ohne_rueckschreiben) schreibe_spss_block(abbruch_marke);
    z.fenster = 0;
    // Ends the message loop with ende_code, which is 0 unless the conversion ran out of memory.
    poste_ende(z.ende_code);
}

void befehl(hwnd h, int id) {
    switch (id) {
        case IDM_SPSS: konvertiere(h, true); break;
        case IDM_EXCEL: konvertiere(h, false); break;
        case IDM_BEENDEN:
            zustand().fertig_flag = 0;
            zerstoere_fenster(h);
            break;
        case IDM_HILFE:
            // General help is section 0 of the help file.
            zustand().einstellungen.hilfe_abschnitt = 0;
            zeige_hilfe(h, 0);
            break;
        case IDM_INFO:
            dialog_box(*vorlage(IDD_INFO), h, [](hwnd dlg, unsigned msg, wparam wp, lparam) {
                if (msg != N_BEFEHL || lo_wort(wp) != IDC_OK) return false;
                dlg_ende(dlg, IDC_OK);
                return true;
            });
            break;
        default: break;
    }
}

}  // namespace

lresult hauptfenster_prozedur(hwnd h, unsigned msg, wparam wp, lparam lp) {
    switch (msg) {
        case N_ERZEUGEN: setze_menue(h, hauptmenue()); return 0;
        case N_ZEICHNEN: zeichne(h); return 0;
        case N_GROESSE: invalidiere(h); return 0;
        case N_BEFEHL: befehl(h, lo_wort(wp)); return 0;
        case N_ZERSTOEREN: beim_zerstoeren(); return 0;
        default: return standard_prozedur(h, msg, wp, lp);
    }
}

hwnd starte_hauptfenster() {
    registriere_klasse({"CMDLG", hauptfenster_prozedur, KS_NEU_ZEICHNEN, 0, fenster_art::rahmen, IDB_SYMBOL, 0});
    zebosps_zustand& z = zustand();
    // Clears any state left from an earlier window, including the settings and file names.
    z = zebosps_zustand{};
    const rechteck standard{STANDARD_POS, STANDARD_POS, STANDARD_POS, STANDARD_POS};
    z.fenster = erzeuge_fenster("CMDLG", fenster_titel, WS_STANDARD, standard, 0);
    if (!z.fenster) return 0;
    zeige_fenster(z.fenster, ZM_MAXIMIERT);
    aktualisiere(z.fenster);
    return z.fenster;
}

int zebosps_fenster_programm() {
    if (!starte_hauptfenster()) return 1;
    return nachrichten_schleife();
}

}  // namespace zebo::zebosps
