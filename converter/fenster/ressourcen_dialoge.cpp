// Dialog templates of zebosps: the settings for SPSS (100) and Excel (900),
// the about box (200), the name correction (300) and the help (400).
#include <map>

#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "resources/dialog_bausteine.h"

namespace zebo::zebosps {
namespace {

using res::element;
using res::knopf;
using res::standardknopf;
using res::statisch;
using plattform::dialog_vorlage;
using plattform::steuer_art;
using plattform::steuerelement;

// Every radio button is 120 wide and 10 high. erster marks the first button of a group, and the
// group runs until the next button so marked.
steuerelement radio(int id, std::string text, int x, int y, bool erster = false) {
    steuerelement e = element(steuer_art::radio, id, std::move(text), x, y, 120, 10);
    e.gruppe_anfang = erster;
    return e;
}

steuerelement gruppe(std::string text, int x, int y, int b, int h) {
    // Id -1 gives the group box no id of its own; it is only a captioned frame.
    return element(steuer_art::gruppe, -1, std::move(text), x, y, b, h);
}

steuerelement eingabe(int id, int x, int y) { return element(steuer_art::eingabe, id, "", x, y, 36, 12); }

// What both settings dialogs share: the two numbers, the name adjustment,
// the data output and the three buttons at the bottom (at `unten`).
void gemeinsame_elemente(std::vector<steuerelement>& el, int unten) {
    // Both dialogs put these at the same coordinates, so the kind-specific elements go to the
    // right from x 170 or below from y 170.
    el.push_back(statisch("Vereinbare Variablenzahl ", 8, 10, 110));
    el.push_back(eingabe(IDC_VARIABLENZAHL, 120, 8));
    el.push_back(statisch("Länge der Variablennamen ", 8, 26, 110));
    el.push_back(eingabe(IDC_NAMENSLAENGE, 120, 24));
    el.push_back(gruppe("Anpassung Variablennamen", 8, 44, 150, 50));
    el.push_back(radio(IDC_ABSCHNEIDEN, "Abschneiden", 16, 56, true));
    el.push_back(radio(IDC_RUECKFRAGE, "Rückfrage", 16, 68));
    el.push_back(radio(IDC_UEBERNEHMEN, "Übernehmen", 16, 80));
    el.push_back(gruppe("Schreiben der Daten in ZEBO", 8, 100, 150, 62));
    // The four output buttons stand for the values 0 to 3 in the settings dialog's groups, in this
    // order.
    el.push_back(radio(IDC_AUSGABE_NEIN, "nein         ", 16, 112, true));
    el.push_back(radio(IDC_AUSGABE_DIREKT_FREI, "Format direkt + frei", 16, 124));
    el.push_back(radio(IDC_AUSGABE_FREI, "Format frei  ", 16, 136));
    el.push_back(radio(IDC_AUSGABE_FIX, "Format fix   ", 16, 148));
    el.push_back(standardknopf(IDC_OK, "Ok", 8, unten, 60));
    el.push_back(knopf(IDC_ABBRECHEN, "Abbrechen", 76, unten, 60));
    el.push_back(knopf(IDC_HILFE_KNOPF, "Hilfe    ", 144, unten, 60));
}

dialog_vorlage spss_dialog() {
    // The two file rows at y 170 and 188 sit between the data-output group, which ends at 162, and
    // the buttons at 210.
    dialog_vorlage d{IDD_SPSS, "Einstellungen für SPSS nach ZEBO", 330, 232, {}, ""};
    auto& el = d.elemente;
    gemeinsame_elemente(el, 210);
    el.push_back(gruppe("Variablennamen", 170, 4, 150, 38));
    el.push_back(radio(IDC_LABELS, "SPSS-&Labels", 178, 16, true));
    el.push_back(radio(IDC_NAMEN, "SPSS-Var.&Namen", 178, 28));
    el.push_back(gruppe("SPSS-Version  ", 170, 48, 150, 38));
    el.push_back(radio(IDC_VERSION_11, "SPSS Vers.11.5 + frueher", 178, 60, true));
    el.push_back(radio(IDC_VERSION_12, "SPSS Vers.12.0 + spaeter", 178, 72));
    el.push_back(knopf(IDC_DICTIONARY, "Name des SPSS-Dictionary", 8, 170, 110));
    // This empty static, IDC_NAME_EINGABE, is filled by the settings dialog with the shortened
    // dictionary path.
    el.push_back(statisch("", 124, 172, 200, IDC_NAME_EINGABE));
    el.push_back(knopf(IDC_DATENDATEI, "Name der SPSS-Datendatei", 8, 188, 110));
    el.push_back(statisch("", 124, 190, 200, IDC_NAME_DATEN));
    return d;
}

dialog_vorlage excel_dialog() {
    // There is only one file row, so the height is 18 less than the SPSS dialog's and the buttons
    // sit at 192.
    dialog_vorlage d{IDD_EXCEL, "Einstellungen für EXCEL nach ZEBO", 330, 214, {}, ""};
    auto& el = d.elemente;
    gemeinsame_elemente(el, 192);
    el.push_back(gruppe("Variablennamen in der 1. Zeile?", 170, 4, 150, 38));
    el.push_back(radio(IDC_ERSTE_ZEILE_JA, "ja", 178, 16, true));
    el.push_back(radio(IDC_ERSTE_ZEILE_NEIN, "nein", 178, 28));
    el.push_back(knopf(IDC_EXCEL_DATEI, "Name der EXCEL-Txt-Datei", 8, 170, 110));
    el.push_back(statisch("", 124, 172, 200, IDC_NAME_EINGABE));
    return d;
}

dialog_vorlage info_dialog() {
    // Wide enough for the third line in one line: a wrapped static loses its second line.
    dialog_vorlage d{IDD_INFO, "Info", 230, 80, {}, ""};
    // All three lines are 210 wide inside the 230-wide box, with a margin of 10 on each side.
    d.elemente = {statisch("ZEBOSPS", 10, 8, 210, IDC_INFO_NAME),
                  statisch("ZEBO-Schnittstelle für SPSS", 10, 22, 210, IDC_INFO_ZEILE),
                  statisch("SPSS-Dictionary und Excel-Text nach ZEBO", 10, 36, 210, IDC_INFO_DRITTE),
                  standardknopf(IDC_OK, "OK", 85, 56, 60)};
    return d;
}

dialog_vorlage korrektur_dialog() {
    dialog_vorlage d{IDD_NAMENSKORREKTUR, "Var./Auspraegungsnamen-Korrektur", 200, 64, {}, ""};
    // The edit field is built with element directly because it must be 180 wide, not eingabe's 36.
    steuerelement feld = element(steuer_art::eingabe, IDC_KORREKTUR_NAME, "", 10, 22, 180, 12);
    // There is only an Ok button, since the correction dialog's procedure reacts to no other
    // command.
    d.elemente = {statisch("zu langer Name", 10, 8, 180), feld, standardknopf(IDC_OK, "Ok", 70, 42, 60)};
    return d;
}

dialog_vorlage hilfe_dialog() {
    // 85 characters a line must fit: the list is 90 average characters wide.
    dialog_vorlage d{IDD_HILFE, "Hilfe", 372, 236, {}, ""};
    // The list spans 360 of the 372 units, with 6 on each side. The 80-wide button is centred at x
    // 146.
    d.elemente = {element(steuer_art::liste, IDC_HILFE_LISTE, "", 6, 6, 360, 200),
                  standardknopf(IDC_HILFE_BEENDEN, "Hilfe beenden", 146, 214, 80)};
    return d;
}

}  // namespace

const plattform::dialog_vorlage* vorlage(int id) {
    // Built once on the first call and kept for the process, so the returned pointers stay valid.
    static const std::map<int, plattform::dialog_vorlage> alle{
        {IDD_SPSS, spss_dialog()},
        {IDD_INFO, info_dialog()},
        {IDD_NAMENSKORREKTUR, korrektur_dialog()},
        {IDD_HILFE, hilfe_dialog()},
        {IDD_EXCEL, excel_dialog()},
    };
    auto it = alle.find(id);
    // An unknown id gives nullptr. Callers here dereference the result at once, so only these five
    // ids may be passed.
    return it == alle.end() ? nullptr : &it->second;
}

}  // namespace zebo::zebosps
