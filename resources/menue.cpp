// Menu resource 1: the frame's menu bar, grouped the way a user of the
// workbench looks for things. Menu 799 (graphics windows) is filled by the
// graphics editor; here it is an empty placeholder.
#include <string>
#include <utility>
#include <vector>

#include "resources/befehle.h"
#include "resources/resourcen.h"

namespace zebo::res {
namespace {

using plattform::menue_eintrag;
using plattform::menue_vorlage;

// Builds a command item: only the text and the command id are set, so it has no children and is
// not a separator; text after a tab is the key hint for that item.
menue_eintrag punkt(std::string text, int befehl) {
    menue_eintrag e;
    e.text = std::move(text);
    e.befehl = befehl;
    return e;
}

// A separator line between groups of items; it has no text and no command id.
menue_eintrag trenner() {
    menue_eintrag e;
    e.trenner = true;
    return e;
}

// A submenu entry: it carries only the title and the child entries, and no command id of its own.
menue_eintrag popup(std::string text, std::vector<menue_eintrag> kinder) {
    menue_eintrag e;
    e.text = std::move(text);
    e.kinder = std::move(kinder);
    return e;
}

// The file menu, grouped by separators: creating and loading, the save variants, then the export
// and print submenus, then renaming and deleting files and windows, then help and leaving the
// program. Submenus are nested popup() calls inside the child list.
menue_eintrag menue_datei() {
    return popup("Datei", {
        punkt("Neue Datei anlegen", IDM_NEUE_DATEI),
        punkt("Laden\tF2", IDM_LADEN),
        punkt("Einfügen aus Datei", IDM_EINFUEGEN_AUS_DATEI),
        trenner(),
        punkt("Speichern ohne Backup\tF3", IDM_SPEICHERN),
        punkt("Speichern mit  Backup\tShift F3", IDM_SPEICHERN_BACKUP),
        punkt("Speichern unter dem Namen ...", IDM_SPEICHERN_UNTER),
        punkt("Block Speichern unter dem Namen ...", IDM_BLOCK_SPEICHERN_UNTER),
        punkt("Änderung schon gespeichert ??", IDM_AENDERUNG_GESPEICHERT),
        trenner(),
        popup("Export: Speichern für Textverarbeitungsprogramm", {
            punkt("gesamter Text", IDM_RTF_ALLES),
            punkt("Block", IDM_RTF_BLOCK),
            punkt("Textrechteck", IDM_RTF_RECHTECK),
            trenner(),
            punkt("Hilfe", IDM_HILFE_EXPORT),
        }),
        popup("Drucken", {
            punkt("Drucke Alles", IDM_DRUCKE_ALLES),
            punkt("Drucke Block", IDM_DRUCKE_BLOCK),
            trenner(),
            punkt("Hilfe", IDM_HILFE_DRUCKEN),
        }),
        trenner(),
        punkt("Datei in Fenster umbenennen", IDM_DATEI_UMBENENNEN),
        punkt("Datei auf Platte/Disk umbenennen", IDM_DATEI_PLATTE_UMBENENNEN),
        punkt("Lösche Datei auf Platte/Disk", IDM_DATEI_PLATTE_LOESCHEN),
        punkt("Lösche aktives Fenster", IDM_FENSTER_LOESCHEN),
        trenner(),
        punkt("Hilfe zum Laden und Speichern", IDM_HILFE_DATEI),
        trenner(),
        punkt("Verlasse ZEBO", IDM_VERLASSEN),
    });
}

// Builds the eight items for marks 1 to 8, assuming the commands for marks 1 to 8 follow each
// other from erster. For example, k = 3 with text "Springe zu Marke ", erster IDM_SPRINGE_MARKE_1
// and taste "Strg+" gives "Springe zu Marke 3\tStrg+3" with command IDM_SPRINGE_MARKE_1 + 2.
std::vector<menue_eintrag> marken_punkte(const char* text, int erster, const char* taste) {
    std::vector<menue_eintrag> v;
    for (int k = 1; k <= 8; ++k) {
        const std::string n = std::to_string(k);
        // text is a const char*, so the first + only works because n is already a std::string.
        // Every later + then appends to that std::string.
        v.push_back(punkt(text + n + "\t" + taste + n, erster + k - 1));
    }
    return v;
}

// The line-piece submenu. Its first item is a title line with a command of its own, followed by
// the Alt-key commands for marking, copying, moving, deleting and showing a piece.
menue_eintrag menue_zeilenstueck() {
    return popup("Zeilenstück", {
        punkt("Zeilenstück = Teil einer Zeile", IDM_STUECK_TITEL),
        trenner(),
        punkt("Anfang Zeilenstück\tAlt+A", IDM_STUECK_ANFANG),
        punkt("Ende Zeilenstück\tAlt+E", IDM_STUECK_ENDE),
        trenner(),
        punkt("Kopiere\tAlt+K", IDM_STUECK_KOPIEREN),
        punkt("Verschiebe\tAlt+V", IDM_STUECK_VERSCHIEBEN),
        punkt("Lösche\tAlt+X  oder  Alt+L", IDM_STUECK_LOESCHEN),
        punkt("Zeige\tAlt+S", IDM_STUECK_ZEIGEN),
        punkt("Lösche Markierung\tAlt+O", IDM_STUECK_MARKIERUNG_WEG),
        trenner(),
        punkt("Kopiere in Zwischenablage\tAlt+C", IDM_ABLAGE_STUECK),
    });
}

// The text-rectangle submenu. It mirrors the line-piece menu with Strg+Alt keys and adds "mark
// all" and "show end". It also offers a second export entry (IDM_RTF_RECHTECK_2), so the rectangle
// export is reachable here as well as from the file menu.
menue_eintrag menue_textrechteck() {
    return popup("Textrechteck", {
        punkt("Textrechteck = Spalten über mehrere Zeilen", IDM_RECHTECK_TITEL),
        trenner(),
        punkt("Anfang Textrechteck\tStrg+Alt+A", IDM_RECHTECK_ANFANG),
        punkt("Ende Textrechteck\tStrg+Alt+E", IDM_RECHTECK_ENDE),
        punkt("Alles als Textrechteck\tStrg+Alt+T", IDM_ALLES_ALS_RECHTECK),
        trenner(),
        punkt("Kopiere an Cursorpos.\tStrg+Alt+K", IDM_RECHTECK_KOPIEREN),
        punkt("Verschiebe an Cursorpos.\tStrg+Alt+Z", IDM_RECHTECK_VERSCHIEBEN),
        punkt("Lösche \tStrg+Alt+X  oder  Strg+Alt+Y", IDM_RECHTECK_LOESCHEN),
        punkt("Zeige \tStrg+Alt+S", IDM_RECHTECK_ZEIGEN),
        punkt("Zeige Ende Textrechteck\tStrg+Alt+Q", IDM_RECHTECK_ENDE_ZEIGEN),
        punkt("Lösche Markierung\tStrg+Alt+O", IDM_RECHTECK_MARKIERUNG_WEG),
        trenner(),
        punkt("Kopiere in Zwischenablage\tStrg+Alt+U", IDM_ABLAGE_RECHTECK),
        punkt("Textrechteck Speichern für Textverarbeitung", IDM_RTF_RECHTECK_2),
        trenner(),
        punkt("Hilfe zum Textrechteck", IDM_HILFE_RECHTECK),
    });
}

// The edit menu holds the clipboard items and embeds the line-piece and text-rectangle submenus.
// It adds two generated mark submenus: jumping to a mark uses Strg plus the digit, setting a mark
// uses Alt plus the digit.
menue_eintrag menue_bearbeiten() {
    return popup("Bearbeiten", {
        punkt("Markierten Text-Block in Zwischenablage\tStrg+C", IDM_ABLAGE_MARKIERTEN_BLOCK),
        punkt("Einfügen aus Zwischenablage\tStrg+V", IDM_ABLAGE_EINFUEGEN),
        punkt("Hilfe zur Zwischenablage", IDM_HILFE_ZWISCHENABLAGE),
        trenner(),
        menue_zeilenstueck(),
        menue_textrechteck(),
        punkt("Lösche Markierungen\tEsc", IDM_ALLE_MARKIERUNGEN_WEG),
        punkt("Hilfe zum Markieren", IDM_HILFE_MARKIEREN),
        trenner(),
        punkt("Marken: Setze/Springe zu ...", IDM_MARKEN),
        popup("Springe zu Marke", marken_punkte("Springe zu Marke ", IDM_SPRINGE_MARKE_1, "Strg+")),
        popup("Setze Marke", marken_punkte("Setze Marke ", IDM_SETZE_MARKE_1, "Alt+")),
        trenner(),
        punkt("Einfügemodus\tEinfg", IDM_EINFUEGEMODUS),
        punkt("Überschreibemodus\tEinfg", IDM_UEBERSCHREIBEMODUS),
    });
}

// The block menu (whole lines). The Anfang and Ende items pad with spaces instead of a tab, so
// their mouse hint stays part of the item text rather than a key hint. The save, export and print
// items use the second command ids (_2) of the entries that also appear in the file menu.
menue_eintrag menue_block() {
    return popup("Block", {
        punkt("Block = ganze Zeilen", IDM_BLOCK_TITEL),
        trenner(),
        punkt("Anfang Block        Strg+Mausklick", IDM_BLOCK_ANFANG),
        punkt("Ende Block           Strg+Mausklick", IDM_BLOCK_ENDE),
        punkt("Zeile als Block\tStrg+Z", IDM_ZEILE_ALS_BLOCK),
        punkt("Alles als Block", IDM_ALLES_ALS_BLOCK),
        punkt("Markiere Alles", IDM_MARKIERE_ALLES),
        trenner(),
        punkt("Kopiere Block hinter Crszeile\tStrg+K", IDM_BLOCK_KOPIEREN),
        punkt("Verschiebe Block hinter Crszeile\tStrg+M", IDM_BLOCK_VERSCHIEBEN),
        punkt("Lösche Block\tStrg+X  oder  Strg+L", IDM_BLOCK_LOESCHEN),
        punkt("Zeige Block\tStrg+S", IDM_BLOCK_ZEIGEN),
        punkt("Lösche Markierung\tStrg+O", IDM_BLOCK_MARKIERUNG_WEG),
        trenner(),
        punkt("Kopiere Block in Zwischenablage\tStrg+C", IDM_ABLAGE_BLOCK),
        punkt("Block Speichern unter dem Namen ...", IDM_BLOCK_SPEICHERN_UNTER_2),
        punkt("Block Speichern für Textverarbeitung", IDM_RTF_BLOCK_2),
        punkt("Drucke Block", IDM_DRUCKE_BLOCK_2),
        trenner(),
        punkt("Hilfe zum Block", IDM_HILFE_BLOCK),
    });
}

// Line editing, cursor movement and "go to line"; its key hints are written with a space (Strg Y)
// rather than a plus.
menue_eintrag menue_zeile() {
    return popup("Zeile", {
        punkt("Lösche Zeile\tStrg Y", IDM_ZEILE_LOESCHEN),
        punkt("Lösche Zeile ab Cursor\tShift Entf", IDM_ZEILE_AB_CURSOR_LOESCHEN),
        punkt("Restauriere Zeile\tAlt R", IDM_ZEILE_RESTAURIEREN),
        punkt("Dupliziere Zeile\tAlt D", IDM_ZEILE_DUPLIZIEREN),
        punkt("Trenne Zeile bei Cursor\tAlt T", IDM_ZEILE_TRENNEN),
        punkt("Verbinde zwei Zeilen\tAlt B", IDM_ZEILEN_VERBINDEN),
        trenner(),
        punkt("Cursor zu Zeilenanfang\tPos 1", IDM_ZEILENANFANG),
        punkt("Cursor zu Zeilenende\tEnde", IDM_ZEILENENDE),
        punkt("Gehe zu 1. Zeile\tStrg Pos1", IDM_ERSTE_ZEILE),
        punkt("Gehe zu letzter Zeile\tStrg Ende", IDM_LETZTE_ZEILE),
        punkt("Gehe zu Zeile ...\tAlt G", IDM_GEHE_ZU_ZEILE),
        trenner(),
        punkt("ASCII-Code Zeichen unter Crs\tAlt Q", IDM_ZEICHEN_CODE),
        trenner(),
        punkt("Hilfe zu den Zeilen-Operationen", IDM_HILFE_ZEILE),
    });
}

// Search and replace in the window and across a whole directory. The repeat item, like the F12
// item of the format menu, keeps its key in the text after spaces.
menue_eintrag menue_suchen() {
    return popup("Suchen / Ersetzen", {
        punkt("Suchen", IDM_SUCHEN),
        punkt("Wiederhole              F6 oder 2.Maustaste", IDM_WIEDERHOLE),
        punkt("Ersetzen", IDM_ERSETZEN),
        trenner(),
        punkt("Suchen in allen Dateien eines Verzeichnis", IDM_SUCHEN_VERZEICHNIS),
        punkt("Ersetzen in allen Dateien eines Verzeichnis", IDM_ERSETZEN_VERZEICHNIS),
        trenner(),
        punkt("Hilfe zum Suchen und Ersetzen", IDM_HILFE_SUCHEN),
    });
}

// Word wrap, text format, page breaks, compress/expand, the ANSI-to-ASCII conversion and table
// frames.
menue_eintrag menue_format() {
    return popup("Format", {
        punkt("Wortumbruch", IDM_WORTUMBRUCH),
        punkt("Textformat einstellen", IDM_TEXTFORMAT),
        punkt("Text formatieren                  F12", IDM_FORMATIEREN),
        trenner(),
        punkt("Seitenumbruch ab Cursorzeile bis Ende", IDM_SEITENUMBRUCH_BIS_ENDE),
        punkt("Seitenumbruch an Cursorzeile setzen", IDM_SEITENUMBRUCH_SETZEN),
        punkt("Seitenumbruch löschen", IDM_SEITENUMBRUCH_LOESCHEN),
        trenner(),
        punkt("Text komprimieren", IDM_KOMPRIMIEREN),
        punkt("Text expandieren", IDM_EXPANDIEREN),
        punkt("Text in ANSI-Code nach ASCII-Code wandeln", IDM_ANSI_NACH_ASCII),
        trenner(),
        punkt("Tabellen-Rahmen zeichnen", IDM_TABELLEN_RAHMEN),
        punkt("Zeichensatz auswählen", IDM_ZEICHENSATZ),
        trenner(),
        punkt("Hilfe zum Formatieren", IDM_HILFE_FORMATIEREN),
    });
}

// Running a ZEBO program from the active window or from disk, reloading the last program or a
// result, and the calculator.
menue_eintrag menue_rechnen() {
    return popup("Rechnen", {
        punkt("Rechne ZEBO-Prog in aktivem Fenster\tF9", IDM_RECHNE),
        punkt("Auf Platte/Disk befindliches ZEBO-Prog rechnen", IDM_PROG_PLATTE_RECHNEN),
        trenner(),
        punkt("Lade zuletzt gerechnetes Zebo-Programm", IDM_LETZT_PROG),
        punkt("Lade abgestürztes oder nicht abgerufenes Zebo-Ergebnis", IDM_LADE_ERGEBNIS),
        trenner(),
        punkt("Kalkulator", IDM_KALKULATOR),
        trenner(),
        punkt("Hilfe zum Rechnen", IDM_HILFE_RECHNEN),
        punkt("Wie man mit Zebo rechnet", IDM_WIE_MAN_RECHNET),
    });
}

// Program lists, masks, sample programs and reference texts, then the mask mode (write lock),
// which has one item for on and one for off.
menue_eintrag menue_programme() {
    return popup("Programme", {
        punkt("Liste aller Zebo-Programme", IDM_ALLE_PROGRAMME),
        punkt("Programm-Maske laden", IDM_PROGRAMM_MASKE),
        punkt("Muster-Programm laden", IDM_MUSTER_PROGRAMM),
        punkt("Beispiel-Programm laden", IDM_BEISPIEL_PROGRAMM),
        punkt("Statistische Algorithmen in C", IDM_ALGORITHMEN),
        trenner(),
        punkt("Verfahren", IDM_VERFAHREN),
        punkt("Index / Koeffizienten", IDM_KOEFFIZIENTEN),
        punkt("Was wird wo berechnet", IDM_KOEFFIZIENTEN),
        punkt("Statistische Tafelwerte", IDM_TAFELWERTE),
        punkt("Data Mining", IDM_DATA_MINING),
        trenner(),
        punkt("Maskenmodus (Schreibsperre): EIN\tF4", IDM_MASKENMODUS_EIN),
        punkt("Maskenmodus (Schreibsperre): AUS\tF4", IDM_MASKENMODUS_AUS),
    });
}

// The two data-entry methods, each with its own create and load items, and the import and export
// paths from SPSS or Excel.
menue_eintrag menue_dateneingabe() {
    return popup("Dateneingabe", {
        punkt("Methode II: Dateneingabemaske anlegen", IDM_EMK_ANLEGEN),
        punkt("Methode II: Dateneingabemaske laden - Daten eingeben", IDM_EMK_LADEN),
        punkt("Methode II: Daten bearbeiten/verändern", IDM_DATEN_BEA),
        trenner(),
        punkt("Methode I : Dateneingabemaske anlegen", IDM_TEMSAT),
        punkt("Methode I : Dateneingabemaske laden - Daten eingeben", IDM_TEMRIN),
        trenner(),
        punkt("Methode II: SPSS oder Excel --> Zebo", IDM_SPSS_EXCEL_NACH_ZEBO),
        punkt("Methode I : SPSS <--> Zebo: Datei-Import und -Export", IDM_SPSS_IMPORT_EXPORT),
        trenner(),
        punkt("Hilfe zur Dateneingabe", IDM_HILFE_DATENEINGABE),
        punkt("Hilfe zu Daten-Import, -Export", IDM_HILFE_SPSS),
    });
}

// The settings dialog, the choice between ASCII and ANSI code, the window colours and the path
// adjustment.
menue_eintrag menue_optionen() {
    return popup("Optionen", {
        punkt("Einstellungen", IDM_EINSTELLUNGEN),
        trenner(),
        punkt("Zebo arbeitet im ASCII-Code", IDM_ASCII_CODE),
        punkt("Zebo arbeitet im ANSI-Code", IDM_ANSI_CODE),
        trenner(),
        punkt("Farbe anderer Fenster weiss/blau/sandfarbig", IDM_FARBE_FENSTER),
        punkt("Fensterfarbe von Programm-Maske weiss/sandfarbig", IDM_FARBE_MASKE),
        trenner(),
        punkt("Pfade zu Programm-Masken, Muster- u. Beispielprogrammen anpassen", IDM_PFADE_ANPASSEN),
    });
}

// Window arrangements, minimising and restoring, and a second command id for deleting the active
// window.
menue_eintrag menue_fenster() {
    return popup("Fenster", {
        punkt("Überlappend", IDM_UEBERLAPPEND),
        punkt("Überlappend, aktives Fenster oben", IDM_UEBERLAPPEND_2),
        punkt("Treppe\tF7", IDM_TREPPE),
        punkt("Nebeneinander", IDM_NEBENEINANDER),
        punkt("Untereinander", IDM_UNTEREINANDER),
        punkt("Aktives Fenster ganz groß", IDM_GANZES_FENSTER),
        trenner(),
        punkt("Minimiere alle Fenster", IDM_ALLE_MINIMIEREN),
        punkt("Hole minimierte Fenster", IDM_HOLE_MINIMIERTE),
        trenner(),
        punkt("Lösche aktives Fenster", IDM_FENSTER_LOESCHEN_2),
    });
}

// General help, menu help, the guide, the key map and the about box.
menue_eintrag menue_hilfe() {
    return popup("Hilfe", {
        punkt("Hilfe", IDM_HILFE),
        punkt("Hilfe zu den Menüs", IDM_HILFE_MENUE),
        punkt("Anleitung", IDM_ANLEITUNG),
        punkt("Tastenbelegung", IDM_TASTENBELEGUNG),
        trenner(),
        punkt("Über ZEBO", IDM_UEBER_ZEBO),
    });
}

// The order of this list is the order of the menus in the menu bar. Each builder returns a fresh
// tree by value, which is moved into the template.
menue_vorlage baue_rahmen_menue() {
    menue_vorlage m;
    m.id = MENUE_RAHMEN;
    m.eintraege = {menue_datei(),     menue_bearbeiten(), menue_block(),        menue_zeile(),
                   menue_suchen(),    menue_format(),     menue_rechnen(),      menue_programme(),
                   menue_dateneingabe(), menue_optionen(), menue_fenster(),     menue_hilfe()};
    return m;
}

}  // namespace

// Builds each template once, on the first call, as a function-local static. The returned
// references stay valid for the rest of the program.
const plattform::menue_vorlage& menue(int id) {
    static const menue_vorlage rahmen = baue_rahmen_menue();
    // Only the id is set, so a request for MENUE_GRAFIK gets a template with the right id and no
    // entries.
    static const menue_vorlage grafik{MENUE_GRAFIK, {}};
    // Returned for any other id, so the caller always gets a reference and never a null pointer;
    // its id is the default-constructed value.
    static const menue_vorlage leer{};
    if (id == MENUE_RAHMEN) return rahmen;
    if (id == MENUE_GRAFIK) return grafik;
    return leer;
}

}  // namespace zebo::res
