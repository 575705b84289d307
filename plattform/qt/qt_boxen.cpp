#include "plattform/qt/qt_boxen.h"

#include <QMessageBox>

namespace plattform::qt {
namespace {

box_antwort_hook& hook() {
    static box_antwort_hook h;
    return h;
}

constexpr unsigned KNOPF_MASKE = 0x0F;
constexpr unsigned SYMBOL_MASKE = 0xF0;

QMessageBox::StandardButtons knoepfe(unsigned art) {
    switch (art & KNOPF_MASKE) {
        case MB_JA_NEIN: return QMessageBox::Yes | QMessageBox::No;
        case MB_JA_NEIN_ABBRECHEN: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        default: return QMessageBox::Ok;
    }
}

// Escape answers No on a Yes/No box, Cancel where there is one, else OK.
QMessageBox::StandardButton escape_knopf(unsigned art) {
    switch (art & KNOPF_MASKE) {
        case MB_JA_NEIN: return QMessageBox::No;
        case MB_JA_NEIN_ABBRECHEN: return QMessageBox::Cancel;
        default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon symbol(unsigned art) {
    switch (art & SYMBOL_MASKE) {
        case MB_AUSRUFE: return QMessageBox::Warning;
        case MB_FRAGE: return QMessageBox::Question;
        default: return QMessageBox::NoIcon;
    }
}

int antwort(int knopf) {
    switch (knopf) {
        case QMessageBox::Yes: return ID_JA;
        case QMessageBox::No: return ID_NEIN;
        case QMessageBox::Cancel: return ID_ABBRECHEN;
        default: return ID_OK;
    }
}

}  // namespace

void setze_box_antwort_hook(box_antwort_hook h) { hook() = std::move(h); }

int zeige_box(QWidget* eltern, hwnd besitzer, const std::string& text, const std::string& titel,
              unsigned art) {
    if (hook()) return hook()(besitzer, text, titel, art);
    QMessageBox box(symbol(art), QString::fromUtf8(titel.c_str()), QString::fromUtf8(text.c_str()),
                    knoepfe(art), eltern);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(escape_knopf(art));
    box.setWindowModality(Qt::ApplicationModal);
    return antwort(box.exec());
}

}  // namespace plattform::qt
