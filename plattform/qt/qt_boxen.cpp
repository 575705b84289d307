#include "plattform/qt/qt_boxen.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>

#include "plattform/qt/qt_dialog.h"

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

// The widest line, as far as it may go: lines of up to about 90 characters stay
// whole, longer ones wrap. QMessageBox never grows beyond a limit of its own
// (the screen's width when small, else 480 pixels less, at most 1000); past
// it, it would squeeze the text, so the icon and margins stay below it.
int zeilen_breite(const QLabel& text) {
    const QFontMetrics fm = text.fontMetrics();
    const int breite = breiteste_zeile(fm, text.text());
    int grenze = 120 * fm.averageCharWidth();
    if (const QScreen* s = text.screen()) {
        const int schirm = s->availableGeometry().width();
        grenze = std::min(grenze, (schirm <= 1024 ? schirm : std::min(schirm - 480, 1000)) - 100);
    }
    return std::min(breite + 2, grenze);
}

// QMessageBox makes itself narrow and wraps at any space; its lines should
// stay whole and its title readable.
void setze_mindestbreite(QMessageBox& box) {
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setMinimumWidth(zeilen_breite(*text));
    if (auto* gitter = qobject_cast<QGridLayout*>(box.layout())) {
        const int breite = titel_breite(box.windowTitle(), *box.style());
        gitter->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), gitter->rowCount(), 0,
                        1, gitter->columnCount());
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
    setze_mindestbreite(box);
    box.show();
    nimm_fokus(box, box.defaultButton());
    return antwort(box.exec());
}

}  // namespace plattform::qt
