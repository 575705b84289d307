/*
 * Builds the Qt widgets behind the frame, the top-level windows and the text windows, and turns
 * their window events into messages for the window's handle. haupt_fenster stacks tool bars, a
 * body (an mdi_bereich for the frame, a fenster_inhalt otherwise) and a hidden status bar in one
 * vertical layout on mitte_. Resizes of mitte_ and state or activation changes reach the owner
 * through the bei_groesse and bei_aktivierung callbacks. After trenne() sets the handle to 0, the
 * handlers stop sending messages. A close request is ignored by Qt and turned into N_SCHLIESSEN.
 */
#include "plattform/qt/qt_fenster.h"

#include <QCloseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "plattform/qt/qt_eingabe.h"

namespace plattform::qt {
namespace {

// leiste(id) never matches this id, so the first bar cannot be looked up until erzeuge_leiste
// gives it a real id.
constexpr int OHNE_ID = -0x7fffffff;  // the first tool bar before it is made

}  // namespace

// ------------------------------------------------------------------ MDI area
mdi_bereich::mdi_bereich(hwnd rahmen, QWidget* eltern) : QMdiArea(eltern), stelle_(rahmen, viewport()) {
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);  // the viewport is the whole area
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void mdi_bereich::paintEvent(QPaintEvent*) {
    stelle_.zeichne_falls_ungueltig();
    // The image covers the frame's whole client area; show the part under the viewport.
    const QPoint versatz = parentWidget() ? viewport()->mapTo(parentWidget(), QPoint(0, 0)) : QPoint();
    QPainter p(viewport());
    // Example: with a 30-pixel tool bar above the area, versatz is (0, 30), so image rows from 30
    // down fill the viewport from its top; the image is sized to mitte_ in eventFilter.
    p.drawImage(QPoint(0, 0), stelle_.puffer().bild(), QRect(versatz, viewport()->size()));
}

// ------------------------------------------------------- frame and top-level
haupt_fenster::haupt_fenster(hwnd h, bool ist_rahmen, unsigned stil, unsigned klassen_stil,
                             QWidget* eltern)
    : QMainWindow(eltern), h_(h), mitte_(new QWidget(this)), menues_(h, this) {
    if (eltern) setWindowFlag(Qt::Window);  // top-level, transient for its owner
    // Never by a click: Qt gives a click on the menu, tool or status bar (which take
    // no focus) to the first parent that does, and the text window would lose the keyboard.
    setFocusPolicy(Qt::TabFocus);
    spalte_ = new QVBoxLayout(mitte_);
    auto* spalte = spalte_;
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    // The first bar sits at index 0 of both leisten_ and the layout, so bars inserted later at
    // index leisten_.size() land below the existing bars and above the body.
    auto* erste = new werkzeug_leiste(h, mitte_);
    erste->setze_hoehe(0);
    spalte->addWidget(erste);
    leisten_.emplace_back(OHNE_ID, erste);
    if (ist_rahmen) {
        bereich_ = new mdi_bereich(h, mitte_);
        spalte->addWidget(bereich_, 1);
    } else {
        inhalt_ = new fenster_inhalt(h, stil, klassen_stil, mitte_);
        spalte->addWidget(inhalt_, 1);
        // Forwards the client's resize to the window's own callback; the size argument is dropped.
        inhalt_->client()->bei_groesse = [this](QSize) {
            if (bei_groesse) bei_groesse();
        };
    }
    status_ = new QStatusBar(mitte_);
    status_->setSizeGripEnabled(false);
    status_label_ = new QLabel(status_);
    status_->addWidget(status_label_, 1);
    status_->hide();
    spalte->addWidget(status_);
    setCentralWidget(mitte_);
    // The filter is what lets eventFilter resize the frame's image and call bei_groesse when the
    // central widget changes size.
    mitte_->installEventFilter(this);
}

werkzeug_leiste* haupt_fenster::leiste(int id) const {
    for (const auto& [i, l] : leisten_)
        if (i == id && id != OHNE_ID) return l;
    return nullptr;
}

werkzeug_leiste* haupt_fenster::erzeuge_leiste(int id) {
    if (werkzeug_leiste* l = leiste(id)) return l;
    // While only the id-less first bar exists, the first request claims it. Example:
    // erzeuge_leiste(5) renames it to 5; a later erzeuge_leiste(7) creates a new bar at layout
    // index 1.
    if (leisten_.size() == 1 && leisten_.front().first == OHNE_ID) {
        leisten_.front().first = id;
        return leisten_.front().second;
    }
    auto* neu = new werkzeug_leiste(h_, mitte_);
    neu->setze_hoehe(0);
    spalte_->insertWidget(static_cast<int>(leisten_.size()), neu);  // below the bars there are
    leisten_.emplace_back(id, neu);
    return neu;
}

// The constructor sets exactly one of bereich_ and inhalt_.
zeichen_stelle& haupt_fenster::stelle() { return bereich_ ? bereich_->stelle() : inhalt_->client()->stelle(); }

void haupt_fenster::trenne() {
    // With h_ at 0, every event handler here stops sending messages.
    h_ = 0;
    for (auto& [id, l] : leisten_) l->trenne();
    menues_.trenne();
    if (bereich_) bereich_->stelle().trenne();
    if (inhalt_) inhalt_->trenne();
}

void haupt_fenster::zeige_statusleiste(const std::string& text) {
    setze_statustext(text);
    status_->show();
}

void haupt_fenster::setze_statustext(const std::string& text) {
    statustext_ = text;
    status_label_->setText(QString::fromUtf8(text.c_str()));
}

bool haupt_fenster::event(QEvent* e) {
    if (fange_tasten(this, e, [this](QKeyEvent& k) { keyPressEvent(&k); })) return true;
    return QMainWindow::event(e);
}

bool haupt_fenster::eventFilter(QObject* o, QEvent* e) {
    if (o == mitte_ && e->type() == QEvent::Resize) {
        if (bereich_) {  // the frame's image covers its whole client area
            bereich_->stelle().puffer().setze_groesse(mitte_->size());
            bereich_->stelle().invalidiere();
        }
        // The frame's own resize is skipped once it is detached.
        if (bei_groesse && h_ != 0) bei_groesse();
    }
    return QMainWindow::eventFilter(o, e);
}

// The procedure decides: it destroys the window when it wants to.
void haupt_fenster::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps Qt from closing the window itself.
    e->ignore();
    if (h_ != 0) sende(h_, N_SCHLIESSEN);
}

void haupt_fenster::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (h_ == 0) return;
    // Maximising, minimising and restoring change the size without a separate notice here.
    if (e->type() == QEvent::WindowStateChange && bei_groesse) bei_groesse();
    if (e->type() == QEvent::ActivationChange && bei_aktivierung) bei_aktivierung(isActiveWindow());
}

void haupt_fenster::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    if (h_ != 0) sende(h_, N_BEWEGT, 0, mache_lparam(x(), y()));
}

void haupt_fenster::keyPressEvent(QKeyEvent* e) {
    if (h_ != 0) liefere_taste(h_, *e, true);
}

void haupt_fenster::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeat gives repeated presses but only the final release is delivered.
    if (h_ != 0 && !e->isAutoRepeat()) liefere_taste(h_, *e, false);
}

// ---------------------------------------------------------------- text window
kind_fenster::kind_fenster(hwnd h, unsigned stil, unsigned klassen_stil)
    : h_(h), inhalt_(new fenster_inhalt(h, stil, klassen_stil, nullptr)) {
    // Closing must not delete the sub-window; the handle's owner destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWidget(inhalt_);
    inhalt_->client()->bei_groesse = [this](QSize) {
        if (bei_groesse) bei_groesse();
    };
}

void kind_fenster::trenne() {
    h_ = 0;
    inhalt_->trenne();
}

void kind_fenster::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (h_ != 0) sende(h_, N_SCHLIESSEN);
}

void kind_fenster::changeEvent(QEvent* e) {
    QMdiSubWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && bei_groesse && h_ != 0) bei_groesse();
}

void kind_fenster::moveEvent(QMoveEvent* e) {
    QMdiSubWindow::moveEvent(e);
    if (h_ != 0) sende(h_, N_BEWEGT, 0, mache_lparam(x(), y()));
}

}  // namespace plattform::qt
