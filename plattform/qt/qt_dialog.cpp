/*
 * Builds a modal Qt dialog from a template of controls and passes user actions to a dialog
 * procedure. baue creates one widget per element through baue_element and registers it by id. It
 * then converts template units to pixels, with a character width that zeichen_breite_fuer widens
 * until every text fits. Widget signals reach the procedure through melde as N_BEFEHL, while
 * sliders send scroll messages directly; nothing is reported after beende, nor while
 * programmatisch_ marks list changes made by the program. ausfuehren sends N_INIT_DIALOG before
 * exec, so the procedure can fill controls first and may already end the dialog.
 */
#include "plattform/qt/qt_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include "plattform/qt/qt_inhalt.h"

namespace plattform::qt {
namespace {

// Held in a function-local static so it exists before any dialog is built; it stays empty until
// setze_bitmap_quelle is called, and every use checks it first.
std::function<const bild*(int)>& bitmap_quelle() {
    static std::function<const bild*(int)> q;
    return q;
}

QString qs(const std::string& s) { return QString::fromUtf8(s.c_str()); }
std::string us(const QString& s) { return s.toUtf8().toStdString(); }

// Returns a null pixmap when a side is not positive or the buffer holds fewer than breite × hoehe
// entries; each pixel is read as four bytes in ARGB32 order, one row being breite × 4 bytes.
QPixmap als_pixmap(const bild& b) {
    if (b.breite <= 0 || b.hoehe <= 0 ||
        b.pixel.size() < static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe))
        return {};
    QImage img(reinterpret_cast<const uchar*>(b.pixel.data()), b.breite, b.hoehe, b.breite * 4,
               QImage::Format_ARGB32);
    // The QImage only wraps the caller's buffer; copy() gives it its own data, so the pixmap does
    // not depend on `b` staying alive.
    return QPixmap::fromImage(img.copy());
}

// Dialog units: x in quarters of the average character width, y in eighths of the height.
struct einheiten {
    // Pixels per character of the dialog font, possibly widened by zeichen_breite_fuer.
    int zeichen_breite;
    int zeichen_hoehe;
    // Integer division truncates each part. Example: with zeichen_breite 7 and zeichen_hoehe 16, x
    // = 20 becomes 35 pixels and h = 12 becomes 24.
    QRect rechteck(int x, int y, int b, int h) const {
        return QRect(x * zeichen_breite / 4, y * zeichen_hoehe / 8, b * zeichen_breite / 4,
                     h * zeichen_hoehe / 8);
    }
};

// The widest line of a text at a font, with a pixel to spare for rounding.
int text_breite(const QFontMetrics& fm, const QString& text) {
    const int breite = breiteste_zeile(fm, text);
    // An empty text stays 0, so it never forces a wider character.
    return breite > 0 ? breite + 2 : 0;
}

// The pixels a control needs for its text on one line; 0 when its text cannot clip.
int noetige_breite(const QWidget* w) {
    // A label showing a picture returns 0, because its size comes from the template and not from
    // text.
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->pixmap().isNull() ? text_breite(l->fontMetrics(), l->text()) : 0;
    // sizeHint includes the indicator box next to the text.
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) return w->sizeHint().width();
    return 0;
}

// Templates were measured for a font narrower than many of today's: the
// character width grows until every text fits its control on one line, so
// that the layout keeps its proportions and nothing clips.
int zeichen_breite_fuer(int durchschnitt, const std::vector<std::pair<const steuerelement*, QWidget*>>& teile) {
    int breite = durchschnitt;
    for (const auto& [s, w] : teile) {
        const int noetig = noetige_breite(w);
        // Solves b × breite / 4 ≥ noetig for breite, rounded up. Example: a control 40 units wide
        // whose text needs 90 pixels asks for (360 + 39) / 40 = 9 pixels per character, and 40 × 9
        // / 4 = 90. Controls with no width or no text that could clip leave the width unchanged,
        // and the result is never below the font's average.
        if (s->b > 0 && noetig > 0) breite = std::max(breite, (noetig * 4 + s->b - 1) / s->b);
    }
    return breite;
}

}  // namespace

// Splits on newlines only, so a text without line breaks is measured as one line; an empty text
// gives 0.
int breiteste_zeile(const QFontMetrics& fm, const QString& text) {
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = std::max(breite, fm.horizontalAdvance(zeile));
    return breite;
}

void nimm_fokus(QWidget& fenster, QWidget* ziel) {
    // QPointer lets the deferred call notice that the window or target was destroyed in the
    // meantime; a hidden window is left alone.
    auto nimm = [f = QPointer<QWidget>(&fenster), z = QPointer<QWidget>(ziel)] {
        if (!f || !f->isVisible()) return;
        f->raise();
        f->activateWindow();
        if (z) z->setFocus(Qt::ActiveWindowFocusReason);
    };
    nimm();
    // Once more from the dialog's own loop: an activation of the window that
    // opened it may still be on its way and would take the keyboard back.
    QTimer::singleShot(0, &fenster, nimm);
}

// An empty function switches bitmaps off, and pictures and icons then stay empty.
void setze_bitmap_quelle(std::function<const bild*(int)> quelle) { bitmap_quelle() = std::move(quelle); }

// The title font is the window manager's and not known here: a bold
// application font is allowed for, and room for the title bar's symbol and
// three buttons (about 150 pixels on the common window managers).
int titel_breite(const QString& titel, const QStyle& stil) {
    QFont f = QApplication::font();
    f.setBold(true);
    // Example: a title bar of 30 pixels gives 150, so the floor of 160 applies; taller title bars
    // raise the allowance.
    const int knoepfe = std::max(160, 5 * stil.pixelMetric(QStyle::PM_TitleBarHeight));
    return QFontMetrics(f).horizontalAdvance(titel) + knoepfe;
}

QIcon symbol_aus_bitmap(int bitmap_id) {
    // Id 0 means no icon and never reaches the source; a source that returns null also yields an
    // empty icon.
    const bild* b = bitmap_id != 0 && bitmap_quelle() ? bitmap_quelle()(bitmap_id) : nullptr;
    return b ? QIcon(als_pixmap(*b)) : QIcon();
}

vorlagen_dialog::vorlagen_dialog(hwnd dlg, const dialog_vorlage& v, dialog_prozedur p, QWidget* eltern)
    : QDialog(eltern), dlg_(dlg), prozedur_(std::move(p)) {
    setWindowTitle(qs(v.titel));
    setModal(true);
    // Set before baue, because the layout is measured with the dialog's font; an empty name keeps
    // the default font.
    if (!v.schrift.empty()) {
        QFont f = font();
        f.setFamily(qs(v.schrift));
        setFont(f);
    }
    baue(v);
}

void vorlagen_dialog::baue(const dialog_vorlage& v) {
    // Pairs each template element with its widget, so that the second pass can place them once all
    // texts have set the character width.
    std::vector<std::pair<const steuerelement*, QWidget*>> teile;
    QButtonGroup* gruppe = nullptr;
    for (const auto& s : v.elemente) {
        QWidget* w = baue_element(s, gruppe);
        teile.emplace_back(&s, w);
        if (s.art == steuer_art::gruppe) w->lower();  // the frame stays behind its controls
        // Id -1 is never registered, and with a duplicate id the first control keeps it, so
        // element() finds that one.
        if (s.id != -1 && !elemente_.count(s.id)) elemente_[s.id] = w;
    }
    QFontMetrics fm(font());
    // Both metrics are held at 1 or more so an odd font cannot collapse the layout to zero size.
    const einheiten du{zeichen_breite_fuer(std::max(fm.averageCharWidth(), 1), teile), std::max(fm.height(), 1)};
    const QSize groesse = du.rechteck(0, 0, v.b, v.h).size();
    // The width grows to what the title needs without moving any control; the height stays the
    // template's.
    setFixedSize(std::max(groesse.width(), titel_breite(windowTitle(), *style())), groesse.height());
    for (const auto& [s, w] : teile) w->setGeometry(du.rechteck(s->x, s->y, s->b, s->h));
}

// A text set at run time may be longer than the template foresaw: its
// control, and the dialog with it, grow to show it whole.
void vorlagen_dialog::passe_an(QWidget* w) {
    // Only grows: each side takes the larger of the current and the needed size. Labels also take
    // their sizeHint height, which counts every line of a multi-line text.
    const int breite = std::max(noetige_breite(w), w->width());
    const int hoehe = qobject_cast<QLabel*>(w) ? std::max(w->sizeHint().height(), w->height()) : w->height();
    if (breite == w->width() && hoehe == w->height()) return;
    w->resize(breite, hoehe);
    const int rand = w->x();  // the same margin on the right as on the left
    // The dialog grows to contain the control plus that margin; it never shrinks here.
    setFixedSize(std::max(width(), w->x() + breite + rand), std::max(height(), w->y() + hoehe + rand));
}

QWidget* vorlagen_dialog::baue_element(const steuerelement& s, QButtonGroup*& gruppe) {
    const int id = s.id;
    // Radio buttons join the current group until an element marked gruppe_anfang clears it, even
    // with other controls between them; the next radio then opens a new exclusive group.
    if (s.gruppe_anfang) gruppe = nullptr;
    switch (s.art) {
        case steuer_art::eingabe: {
            if (s.mehrzeilig) {
                auto* e = new QPlainTextEdit(qs(s.text), this);
                e->setReadOnly(s.nur_lesen);
                // textChanged fires for program changes too, so setze_text on an edit field also
                // reports EN_GEAENDERT.
                connect(e, &QPlainTextEdit::textChanged, this, [this, id] { melde(id, EN_GEAENDERT); });
                return e;
            }
            auto* e = new QLineEdit(qs(s.text), this);
            e->setReadOnly(s.nur_lesen);
            connect(e, &QLineEdit::textChanged, this, [this, id] { melde(id, EN_GEAENDERT); });
            return e;
        }
        case steuer_art::knopf:
        case steuer_art::standardknopf: {
            auto* k = new QPushButton(qs(s.text), this);
            k->setDefault(s.art == steuer_art::standardknopf);
            connect(k, &QPushButton::clicked, this, [this, id] { melde(id, BN_GEKLICKT); });
            return k;
        }
        case steuer_art::haken: {
            auto* k = new QCheckBox(qs(s.text), this);
            connect(k, &QCheckBox::clicked, this, [this, id] { melde(id, BN_GEKLICKT); });
            return k;
        }
        case steuer_art::radio: {
            auto* k = new QRadioButton(qs(s.text), this);
            if (!gruppe) {
                gruppe = new QButtonGroup(this);
                gruppe->setExclusive(true);
            }
            gruppe->addButton(k);
            // Remembered so setze_haken can lift exclusivity for this button's group.
            if (id != -1) gruppe_von_[id] = gruppe;
            connect(k, &QRadioButton::clicked, this, [this, id] { melde(id, BN_GEKLICKT); });
            return k;
        }
        case steuer_art::liste: {
            auto* l = new QListWidget(this);
            connect(l, &QListWidget::itemSelectionChanged, this, [this, id] {
                // Selection changes caused by liste_leeren, liste_hinzu or liste_waehle are not
                // reported.
                if (!programmatisch_) melde(id, LBN_AUSWAHL);
            });
            connect(l, &QListWidget::itemDoubleClicked, this, [this, id] { melde(id, LBN_DOPPELKLICK); });
            return l;
        }
        case steuer_art::kombi: {
            auto* k = new QComboBox(this);
            k->setEditable(true);
            k->setEditText(qs(s.text));
            // activated fires only for the user's choice, so no programmatisch_ check is needed
            // here.
            connect(k, &QComboBox::activated, this, [this, id] { melde(id, LBN_AUSWAHL); });
            connect(k, &QComboBox::editTextChanged, this, [this, id] {
                if (!programmatisch_) melde(id, EN_GEAENDERT);
            });
            return k;
        }
        case steuer_art::schieber: {
            // A control taller than wide becomes a vertical slider and reports N_VSCROLL; any
            // other becomes horizontal and reports N_HSCROLL.
            auto* sl = new QSlider(s.h > s.b ? Qt::Vertical : Qt::Horizontal, this);
            const unsigned msg = s.h > s.b ? N_VSCROLL : N_HSCROLL;
            connect(sl, &QSlider::actionTriggered, this, [this, sl, id, msg](int aktion) {
                const int code = scroll_code(aktion);
                // Actions with a negative scroll_code are not sent. sliderPosition already holds
                // where the action moved the slider, while value may not have followed yet.
                if (code >= 0 && prozedur_)
                    prozedur_(dlg_, msg, mache_lparam(code, id), sl->sliderPosition());
            });
            return sl;
        }
        case steuer_art::gruppe: return new QGroupBox(qs(s.text), this);
        case steuer_art::bild: {
            auto* l = new QLabel(this);
            bool ok = false;
            // The element's text holds the bitmap id as a number; text that does not parse, or an
            // id the source does not know, leaves an empty label.
            const int bitmap_id = qs(s.text).toInt(&ok);
            if (ok && bitmap_quelle())
                if (const bild* b = bitmap_quelle()(bitmap_id)) l->setPixmap(als_pixmap(*b));
            return l;
        }
        case steuer_art::statisch: break;
    }
    // No wrapping: the control is sized to its text, and a wrapped line would fall below it.
    auto* l = new QLabel(qs(s.text), this);
    // Top-left, so a text shorter than its control starts where the template put it.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void vorlagen_dialog::fokus(int id) {
    // Stored even while the dialog is hidden, so showEvent focuses this control when the dialog
    // opens; an unknown id leaves erstes_ziel to its fallback.
    fokus_id_ = id;
    if (QWidget* w = element(id); w && isVisible()) w->setFocus(Qt::OtherFocusReason);
}

// As the classic dialog manager does: the program's choice, else the first
// edit field; Enter triggers the default button from either.
QWidget* vorlagen_dialog::erstes_ziel() const {
    if (QWidget* w = element(fokus_id_)) return w;
    QPushButton* standard = nullptr;
    // Disabled and hidden widgets are skipped. The first edit field found returns at once, while
    // the first default button is only kept as a fallback; with neither the result is null, and
    // nimm_fokus then only activates the window.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isEnabled() || w->isHidden()) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w)) return w;
        if (auto* k = qobject_cast<QPushButton*>(w); k && k->isDefault() && !standard) standard = k;
    }
    return standard;
}

void vorlagen_dialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // After the base class, so the window is already shown when it is raised and focused.
    nimm_fokus(*this, erstes_ziel());
}

void vorlagen_dialog::melde(int id, int benachrichtigung) {
    // After beende no notifications reach the procedure, so widget signals fired while the dialog
    // closes stay silent.
    if (prozedur_ && !beendet_) prozedur_(dlg_, N_BEFEHL, mache_lparam(id, benachrichtigung), 0);
}

bool vorlagen_dialog::frage_prozedur(int id) {
    // A true result means the procedure handled the command itself.
    return prozedur_ && prozedur_(dlg_, N_BEFEHL, mache_lparam(id, BN_GEKLICKT), 0);
}

int vorlagen_dialog::ausfuehren() {
    // The procedure may call beende during N_INIT_DIALOG; exec is then skipped and that code is
    // returned at once.
    if (prozedur_) prozedur_(dlg_, N_INIT_DIALOG, 0, 0);
    if (!beendet_) exec();
    return code_;
}

void vorlagen_dialog::beende(int code) {
    beendet_ = true;
    code_ = code;
    // Before exec the dialog is not visible, so only the code is stored and ausfuehren does not
    // enter the loop.
    if (isVisible()) done(code);
}

// Escape and the close box ask the procedure first, as the classic dialog
// manager sends the cancel command; unhandled, the dialog ends with ID_ABBRECHEN.
void vorlagen_dialog::reject() {
    // The beendet_ check keeps a code that the procedure already gave with beende while handling
    // the command.
    if (!frage_prozedur(ID_ABBRECHEN) && !beendet_) beende(ID_ABBRECHEN);
}

void vorlagen_dialog::accept() {
    // The same rule for ID_OK: the procedure is asked first, and only when it leaves the command
    // unhandled does the dialog end with ID_OK.
    if (!frage_prozedur(ID_OK) && !beendet_) beende(ID_OK);
}

QWidget* vorlagen_dialog::element(int id) const {
    auto it = elemente_.find(id);
    // Unknown ids give null, and qobject_cast of null is null, so every accessor below does
    // nothing or returns its default for them.
    return it == elemente_.end() ? nullptr : it->second;
}

void vorlagen_dialog::setze_text(int id, const std::string& text) {
    QWidget* w = element(id);
    // All button kinds share QAbstractButton; a list widget matches none of these, and its text is
    // left unchanged.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(qs(text));
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(qs(text));
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(qs(text));
    else if (auto* k = qobject_cast<QAbstractButton*>(w)) k->setText(qs(text));
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(qs(text));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(qs(text));
    // Runs for any known control, so a longer text widens that control and the dialog.
    if (w) passe_an(w);
}

std::string vorlagen_dialog::text(int id) const {
    QWidget* w = element(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return us(e->text());
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return us(m->toPlainText());
    if (auto* l = qobject_cast<QLabel*>(w)) return us(l->text());
    if (auto* k = qobject_cast<QAbstractButton*>(w)) return us(k->text());
    if (auto* c = qobject_cast<QComboBox*>(w)) return us(c->currentText());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return us(g->title());
    // A list returns its current item's text, or an empty string when there is none.
    if (auto* li = qobject_cast<QListWidget*>(w))
        return li->currentItem() ? us(li->currentItem()->text()) : std::string();
    return {};
}

void vorlagen_dialog::setze_haken(int id, bool an) {
    auto* k = qobject_cast<QAbstractButton*>(element(id));
    if (!k) return;
    // An exclusive group would refuse to clear its checked button.
    auto it = gruppe_von_.find(id);
    QButtonGroup* g = it == gruppe_von_.end() ? nullptr : it->second;
    // Clearing the checked radio of an exclusive group would otherwise leave it checked;
    // exclusivity is turned off just for this change and restored after it.
    if (g && !an) g->setExclusive(false);
    k->setChecked(an);
    if (g && !an) g->setExclusive(true);
}

bool vorlagen_dialog::haken(int id) const {
    auto* k = qobject_cast<QAbstractButton*>(element(id));
    return k && k->isChecked();
}

void vorlagen_dialog::liste_leeren(int id) {
    // Set around the change so the selection and edit-text signals it causes are not reported;
    // covers both list boxes and combo boxes.
    programmatisch_ = true;
    if (auto* l = qobject_cast<QListWidget*>(element(id))) l->clear();
    if (auto* c = qobject_cast<QComboBox*>(element(id))) c->clear();
    programmatisch_ = false;
}

void vorlagen_dialog::liste_hinzu(int id, const std::string& zeile) {
    programmatisch_ = true;
    if (auto* l = qobject_cast<QListWidget*>(element(id))) l->addItem(qs(zeile));
    if (auto* c = qobject_cast<QComboBox*>(element(id))) {
        const QString text = c->currentText();
        c->addItem(qs(zeile));
        // Adding the first item makes it current, which would otherwise overwrite the edit field
        // with that line.
        c->setEditText(text);  // adding a line does not change the edit field
    }
    programmatisch_ = false;
}

int vorlagen_dialog::liste_anzahl(int id) const {
    if (auto* l = qobject_cast<QListWidget*>(element(id))) return l->count();
    if (auto* c = qobject_cast<QComboBox*>(element(id))) return c->count();
    return 0;
}

std::string vorlagen_dialog::liste_zeile(int id, int index) const {
    if (auto* l = qobject_cast<QListWidget*>(element(id)))
        return index >= 0 && index < l->count() ? us(l->item(index)->text()) : std::string();
    if (auto* c = qobject_cast<QComboBox*>(element(id)))
        return index >= 0 && index < c->count() ? us(c->itemText(index)) : std::string();
    return {};
}

int vorlagen_dialog::liste_auswahl(int id) const {
    if (auto* l = qobject_cast<QListWidget*>(element(id)))
        return l->selectedItems().isEmpty() ? -1 : l->row(l->selectedItems().front());
    if (auto* c = qobject_cast<QComboBox*>(element(id))) return c->currentIndex();
    return -1;
}

void vorlagen_dialog::liste_waehle(int id, int index) {
    programmatisch_ = true;
    if (auto* l = qobject_cast<QListWidget*>(element(id))) {
        // An index outside the list clears the selection instead; scrollToItem makes the chosen
        // row visible.
        if (index >= 0 && index < l->count()) {
            l->setCurrentRow(index);
            l->scrollToItem(l->item(index));
        } else {
            l->clearSelection();
        }
    }
    // An index past the end selects nothing (-1).
    if (auto* c = qobject_cast<QComboBox*>(element(id))) c->setCurrentIndex(index < c->count() ? index : -1);
    programmatisch_ = false;
}

void vorlagen_dialog::schieber(int id, int min, int max, int pos) {
    if (auto* s = qobject_cast<QSlider*>(element(id))) {
        // Range first: QSlider keeps its value inside the range, so pos is clamped to min..max.
        s->setRange(min, max);
        s->setValue(pos);
    }
}

int vorlagen_dialog::schieber_pos(int id) const {
    auto* s = qobject_cast<QSlider*>(element(id));
    // 0 for an unknown id or a control that is not a slider.
    return s ? s->value() : 0;
}

}  // namespace plattform::qt
