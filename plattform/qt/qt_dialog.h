// A modal dialog built from a template. Controls are found by their ids; user
// actions reach the dialog procedure as N_BEFEHL with the notification in the
// high half of wp. Sliders report as N_HSCROLL (N_VSCROLL when upright) with
// wp = lo scroll code, hi control id, lp = position.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QFontMetrics>
#include <QIcon>
#include <QStyle>

#include <functional>
#include <map>
#include <string>

#include "plattform/plattform.h"
#include "plattform/qt/qt_start.h"

namespace plattform::qt {

// A dialog or box that opens takes the keyboard: its window raised and
// active, the focus on `ziel` (when given). Without it the user's Enter may
// go nowhere after another window was closed.
void nimm_fokus(QWidget& fenster, QWidget* ziel);

// The advance of a text's widest line.
int breiteste_zeile(const QFontMetrics& fm, const QString& text);

// The width a window needs for its title not to be elided by the window manager.
int titel_breite(const QString& titel, const QStyle& stil);

// A window icon from the program's bitmaps (set with setze_bitmap_quelle); null when there is none.
QIcon symbol_aus_bitmap(int bitmap_id);

class vorlagen_dialog : public QDialog {
    Q_OBJECT
public:
    vorlagen_dialog(hwnd dlg, const dialog_vorlage& v, dialog_prozedur p, QWidget* eltern);

    // Sends N_INIT_DIALOG, then runs modal; returns the code given to beende().
    int ausfuehren();
    void beende(int code);

    QWidget* element(int id) const;
    void setze_text(int id, const std::string& text);
    std::string text(int id) const;
    void setze_haken(int id, bool an);
    bool haken(int id) const;
    void liste_leeren(int id);
    void liste_hinzu(int id, const std::string& zeile);
    int liste_anzahl(int id) const;
    std::string liste_zeile(int id, int index) const;
    int liste_auswahl(int id) const;
    void liste_waehle(int id, int index);
    void schieber(int id, int min, int max, int pos);
    int schieber_pos(int id) const;
    // The control that gets the focus when the dialog opens (or now, when it is open).
    void fokus(int id);

protected:
    void showEvent(QShowEvent* e) override;

public Q_SLOTS:
    void accept() override;
    void reject() override;

private:
    void baue(const dialog_vorlage& v);
    QWidget* baue_element(const steuerelement& s, QButtonGroup*& gruppe);
    void passe_an(QWidget* w);
    QWidget* erstes_ziel() const;
    void melde(int id, int benachrichtigung);
    bool frage_prozedur(int id);

    hwnd dlg_;
    dialog_prozedur prozedur_;
    std::map<int, QWidget*> elemente_;
    std::map<int, QButtonGroup*> gruppe_von_;
    bool beendet_ = false;
    int code_ = ID_ABBRECHEN;
    bool programmatisch_ = false;  // list changes by the program notify nobody
    int fokus_id_ = -1;            // chosen by the program; else the first edit field or the default button
};

}  // namespace plattform::qt
