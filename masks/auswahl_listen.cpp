/*
 * Shows a selection list from a parameter resource file in a modal dialog and writes each chosen
 * entry into the button's field. The two number characters of the button give the list number. The
 * file is param3.rsc for art_auswahl_liste3 and param.rsc otherwise, and listen_breite picks the
 * list's width. The entries are converted to the character mode in effect and sorted before the
 * dialog is built from a template sized in characters.
 */
#include "masks/auswahl_listen.h"

#include <algorithm>

#include "dienste/einstellungen.h"
#include "dienste/rahmen_dienste.h"
#include "masks/feldtext.h"
#include "masks/knopf.h"
#include "masks/resource_listen.h"
#include "resources/ids_knopf_aktionen.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::masken {

namespace {

constexpr int min_sichtbare_zeilen = 6;  // a list in its own dialog shows a few lines at least

bool ziffer(char c) { return c >= '0' && c <= '9'; }

plattform::dialog_vorlage listen_dialog(int breite, int hoehe, bool oem) {
    plattform::dialog_vorlage d;
    d.id = IDD_AUSWAHL_LISTE;
    d.titel = "Auswahl";
    const int b = breite * 4 + 8, h = hoehe * 8 + 4;
    d.b = b + 20;
    d.h = h + 36;
    plattform::steuerelement liste;
    liste.art = plattform::steuer_art::liste;
    liste.id = IDC_AUSWAHL_LISTE;
    liste.x = 10;
    liste.y = 8;
    liste.b = b;
    liste.h = h;
    plattform::steuerelement fertig;
    fertig.art = plattform::steuer_art::standardknopf;
    fertig.id = IDC_AUSWAHL_LISTE_FERTIG;
    fertig.text = "Fertig";
    fertig.x = 10;
    fertig.y = h + 14;
    fertig.b = 50;
    fertig.h = 14;
    d.elemente = {liste, fertig};
    // Lists marked as OEM are shown in the Terminal font.
    if (oem) d.schrift = "Terminal";
    return d;
}

}  // namespace

// Width in characters for the known lists, 18 otherwise: list 17 of param.rsc gives 38.
int listen_breite(const std::string& datei, int n) {
    if (datei == "param.rsc") {
        if (n == 17) return 38;
        if (n == 31 || n == 32) return 48;
        if (n == 9) return 24;
    } else if (datei == "param3.rsc") {
        if (n == 9 || n == 15) return 48;
        if (n >= 1 && n <= 8) return 21;
    }
    return 18;
}

void zeige_auswahl_liste(const knopf_stelle& s, int art) {
    if (!ziffer(s.z1) || !ziffer(s.z2)) {
        melde_falsche_knopfziffer();
        return;
    }
    // "1" and "2" give list 12.
    const int n = (s.z1 - '0') * 10 + (s.z2 - '0');
    const std::string datei = art == art_auswahl_liste3 ? "param3.rsc" : "param.rsc";
    auto liste = lies_resource_liste(datei, n);
    // Without a field there is nowhere to write, so nothing is shown.
    if (!liste || s.feld == 0) return;
    in_zeichenmodus(liste->eintraege);
    std::sort(liste->eintraege.begin(), liste->eintraege.end());
    // For param.rsc lists a digit kind letter gives the height; any height is raised to 6 below,
    // so '3' shows 6 lines.
    const int hoehe = art == art_auswahl_liste3 ? 1 : (ziffer(s.buchstabe) ? s.buchstabe - '0' : 1);
    const auto v = listen_dialog(listen_breite(datei, n), std::max(hoehe, min_sichtbare_zeilen), liste->oem_schrift);
    const bool ansi = einstellungen().ansi_modus;
    const auto& eintraege = liste->eintraege;
    plattform::dialog_box(v, rahmen_fenster(), [&](plattform::hwnd dlg, unsigned msg, plattform::wparam wp, plattform::lparam) {
        if (msg == plattform::N_INIT_DIALOG) {
            for (const std::string& e : eintraege) plattform::dlg_liste_hinzu(dlg, IDC_AUSWAHL_LISTE, text_nach_utf8(e, ansi));
            plattform::dlg_fokus(dlg, IDC_AUSWAHL_LISTE);
            return true;
        }
        if (msg != plattform::N_BEFEHL) return false;
        const int element = plattform::lo_wort(wp), was = plattform::hi_wort(wp);
        // Each selection is written into the field at once; a double click also closes the dialog.
        if (element == IDC_AUSWAHL_LISTE && (was == plattform::LBN_AUSWAHL || was == plattform::LBN_DOPPELKLICK)) {
            const int k = plattform::dlg_liste_auswahl(dlg, IDC_AUSWAHL_LISTE);
            // -1, meaning no selection, writes nothing.
            if (k >= 0 && k < static_cast<int>(eintraege.size()))
                setze_feldtext(s.id, s.zeile, s.feld, eintraege[static_cast<std::size_t>(k)], feldtext_modus::text);
            if (was == plattform::LBN_DOPPELKLICK) plattform::dlg_ende(dlg, plattform::ID_OK);
            return true;
        }
        if (element == IDC_AUSWAHL_LISTE_FERTIG) {
            plattform::dlg_ende(dlg, plattform::ID_OK);
            return true;
        }
        return false;
    });
}

}  // namespace zebo::masken
