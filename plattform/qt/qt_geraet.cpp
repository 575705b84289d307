#include "plattform/qt/qt_geraet.h"

#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <tuple>

namespace plattform::qt {
namespace {

const char* const FESTE_SCHRIFT = "DejaVu Sans Mono";

bool ist_feste_schrift(const std::string& name) {
    static const std::array<const char*, 5> namen = {"Terminal", "Fixedsys", "MS LineDraw",
                                                     "Courier New", "Courier"};
    return std::any_of(namen.begin(), namen.end(), [&](const char* n) {
        return QString::fromUtf8(name.c_str()).compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    });
}

// The height of a character cell: the font's height, stretched where the low
// line of "_" would fall below it (DejaVu Sans Mono puts it on the last row
// of the descent, which rounding pushes one row further at several sizes).
// A text view clears each line's strip before drawing, so ink outside the
// cell would be wiped by the next line.
int zellen_hoehe(const QFontMetrics& fm) {
    const int unterstrich_unten = fm.ascent() + fm.boundingRect(QChar('_')).bottom() + 1;
    return std::max(fm.height(), unterstrich_unten);
}

// The largest pixel size whose cell height does not exceed `hoehe`; cached,
// because the text view asks for the same font at every paint.
int pixel_groesse_fuer_zelle(QFont f, int hoehe) {
    using schluessel = std::tuple<QString, int, bool, int>;
    static std::map<schluessel, int> cache;
    schluessel k{f.family(), f.weight(), f.italic(), hoehe};
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    int groesse = std::max(hoehe, 1);
    for (; groesse > 1; --groesse) {
        f.setPixelSize(groesse);
        if (zellen_hoehe(QFontMetrics(f)) <= hoehe) break;
    }
    cache.emplace(k, groesse);
    return groesse;
}

// Text in fixed columns needs whole-pixel cells: a fractional advance would
// let a drawn line drift away from the caret, which counts column × width.
void runde_zellbreite(QFont& f) {
    const qreal breite = QFontMetricsF(f).horizontalAdvance(QLatin1Char('M'));
    const qreal ganz = std::max<qreal>(std::round(breite), 1);
    if (ganz != breite) f.setLetterSpacing(QFont::AbsoluteSpacing, ganz - breite);
}

Qt::PenStyle stift_art(linien_art a) {
    switch (a) {
        case linien_art::gestrichelt: return Qt::DashLine;
        case linien_art::gepunktet: return Qt::DotLine;
        case linien_art::strich_punkt: return Qt::DashDotLine;
        case linien_art::keine: return Qt::NoPen;
        case linien_art::durchgezogen: break;
    }
    return Qt::SolidLine;
}

QPolygon qt_polygon(const std::vector<punkt>& p) {
    QPolygon q;
    q.reserve(static_cast<int>(p.size()));
    for (const auto& pt : p) q.append(QPoint(pt.x, pt.y));
    return q;
}

// The classic API's rectangles exclude the right and bottom edge; a Qt
// outline of QRect(x, y, w, h) covers w + 1 by h + 1 pixels.
QRect umriss(int links, int oben, int rechts, int unten) {
    return QRect(links, oben, std::max(rechts - links - 1, 0), std::max(unten - oben - 1, 0));
}

Qt::BrushStyle qt_schraffur(schraffur_art a) {
    switch (a) {
        case schraffur_art::waagrecht: return Qt::HorPattern;
        case schraffur_art::senkrecht: return Qt::VerPattern;
        case schraffur_art::diagonal_fallend: return Qt::FDiagPattern;
        case schraffur_art::diagonal_steigend: return Qt::BDiagPattern;
        case schraffur_art::kreuz: return Qt::CrossPattern;
        case schraffur_art::diagonal_kreuz: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// Qt's angle (degrees, counter-clockwise from three o'clock) of the point where
// the ray from the centre of `r` through p meets the ellipse. Qt measures arcs by
// the ellipse's parameter, so the ray is first scaled onto the unit circle.
qreal winkel_auf_ellipse(const QRectF& r, punkt p) {
    const qreal a = std::max(r.width() / 2, qreal(0.5)), b = std::max(r.height() / 2, qreal(0.5));
    const qreal dx = (p.x - r.center().x()) / a, dy = -(p.y - r.center().y()) / b;
    if (dx == 0 && dy == 0) return 0;
    return std::atan2(dy, dx) * 180 / M_PI;
}

// Start and sweep of the classic arc from `anfang` to `ende`, always counter-clockwise;
// equal directions give the full ellipse.
std::pair<qreal, qreal> bogen_winkel(const QRectF& r, punkt anfang, punkt ende) {
    const qreal start = winkel_auf_ellipse(r, anfang);
    qreal spanne = winkel_auf_ellipse(r, ende) - start;
    if (spanne <= 0) spanne += 360;
    return {start, spanne};
}

}  // namespace

QColor qt_farbe(farbe f) { return QColor(f.r, f.g, f.b); }

QFont qt_schrift(const schrift_wahl& s) {
    QFont f;
    if (s.fest || ist_feste_schrift(s.name)) {
        f.setFamily(QString::fromUtf8(FESTE_SCHRIFT));
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
    } else {
        f.setFamily(QString::fromUtf8(s.name.c_str()));
        f.setStyleHint(QFont::SansSerif);
    }
    int gewicht = s.gewicht <= 0 ? 400 : std::clamp(s.gewicht, 100, 900);
    f.setWeight(static_cast<QFont::Weight>(gewicht));
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setPixelSize(pixel_groesse_fuer_zelle(f, s.hoehe));
    if (s.breite > 0) {
        int natuerlich = QFontMetrics(f).averageCharWidth();
        if (natuerlich > 0) f.setStretch(std::clamp(s.breite * 100 / natuerlich, 1, 4000));
    }
    if (f.fixedPitch()) runde_zellbreite(f);
    return f;
}

QtGeraet::QtGeraet(QPaintDevice* ziel, geraete_art art) : ziel_(ziel), art_(art) { setze_schrift(schrift_wahl{}); }

QtGeraet::QtGeraet(QPainter& maler, geraete_art art) : fremd_(&maler), art_(art) {
    setze_schrift(schrift_wahl{});
}

QtGeraet::~QtGeraet() {
    if (bei_ende_) bei_ende_();
}

void QtGeraet::zeichne(const std::function<void(QPainter&)>& f) {
    if (fremd_) {
        fremd_->save();
        richte_ein(*fremd_);
        f(*fremd_);
        fremd_->restore();
        return;
    }
    if (!ziel_) return;
    QPainter p(ziel_);
    if (!p.isActive()) return;
    richte_ein(p);
    f(p);
}

void QtGeraet::richte_ein(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(stift_);
    p.setBrush(pinsel_);
    p.setFont(schrift_);
    if (ausschnitt_) p.setClipRect(*ausschnitt_, Qt::IntersectClip);
}

void QtGeraet::setze_stift(farbe f, int breite, linien_art art) {
    stift_ = QPen(qt_farbe(f), std::max(breite, 1), stift_art(art), Qt::FlatCap, Qt::MiterJoin);
}

void QtGeraet::setze_pinsel(farbe f) { pinsel_ = QBrush(qt_farbe(f)); }
void QtGeraet::kein_pinsel() { pinsel_ = QBrush(Qt::NoBrush); }
void QtGeraet::setze_schraffur(farbe f, schraffur_art art) { pinsel_ = QBrush(qt_farbe(f), qt_schraffur(art)); }

void QtGeraet::setze_schrift(const schrift_wahl& s) {
    schrift_ = qt_schrift(s);
    winkel_ = s.winkel;
}

void QtGeraet::setze_textfarbe(farbe f) { textfarbe_ = qt_farbe(f); }

void QtGeraet::setze_text_hintergrund(farbe f, bool deckend) {
    text_hintergrund_ = qt_farbe(f);
    deckend_ = deckend;
}

void QtGeraet::linie(punkt a, punkt b) {
    zeichne([&](QPainter& p) { p.drawLine(a.x, a.y, b.x, b.y); });
}

void QtGeraet::polylinie(const std::vector<punkt>& pt) {
    if (pt.size() < 2) return;
    zeichne([&](QPainter& p) { p.drawPolyline(qt_polygon(pt)); });
}

void QtGeraet::polygon(const std::vector<punkt>& pt) {
    if (pt.size() < 2) return;
    zeichne([&](QPainter& p) { p.drawPolygon(qt_polygon(pt)); });
}

void QtGeraet::rechteck_zeichnen(int links, int oben, int rechts, int unten) {
    zeichne([&](QPainter& p) { p.drawRect(umriss(links, oben, rechts, unten)); });
}

void QtGeraet::fuelle_rechteck(int links, int oben, int rechts, int unten, farbe f) {
    zeichne([&](QPainter& p) {
        p.fillRect(QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1)), qt_farbe(f));
    });
}

void QtGeraet::ellipse(int links, int oben, int rechts, int unten) {
    zeichne([&](QPainter& p) { p.drawEllipse(umriss(links, oben, rechts, unten)); });
}

void QtGeraet::bogen(int links, int oben, int rechts, int unten, punkt anfang, punkt ende) {
    const QRectF r(umriss(links, oben, rechts, unten));
    const auto [start, spanne] = bogen_winkel(r, anfang, ende);
    QPainterPath weg;
    weg.arcMoveTo(r, start);
    weg.arcTo(r, start, spanne);
    zeichne([&](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.drawPath(weg);
    });
}

void QtGeraet::torte(int links, int oben, int rechts, int unten, punkt anfang, punkt ende) {
    const QRectF r(umriss(links, oben, rechts, unten));
    const auto [start, spanne] = bogen_winkel(r, anfang, ende);
    QPainterPath weg(r.center());
    weg.arcTo(r, start, spanne);
    weg.closeSubpath();
    zeichne([&](QPainter& p) { p.drawPath(weg); });
}

void QtGeraet::setze_text_ausrichtung(text_waagrecht w, text_senkrecht s) {
    waagrecht_ = w;
    senkrecht_ = s;
}

// The reference point is moved in the text's own direction, so that a turned
// text turns about it.
void QtGeraet::text_aus(int x, int y, std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    zeichne([&](QPainter& p) {
        QFontMetrics fm(schrift_, p.device());
        const int breite = fm.horizontalAdvance(text), hoehe = zellen_hoehe(fm);
        p.translate(x, y);
        if (winkel_ != 0) p.rotate(-winkel_ / 10.0);
        int dx = 0, dy = 0;
        if (waagrecht_ == text_waagrecht::mitte) dx = -breite / 2;
        if (waagrecht_ == text_waagrecht::rechts) dx = -breite;
        if (senkrecht_ == text_senkrecht::grundlinie) dy = -fm.ascent();
        if (senkrecht_ == text_senkrecht::unten) dy = -hoehe;
        if (deckend_) p.fillRect(QRect(dx, dy, breite, hoehe), text_hintergrund_);
        p.setPen(textfarbe_);
        p.drawText(QPoint(dx, dy + fm.ascent()), text);
    });
}

int QtGeraet::text_breite(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return QFontMetrics(schrift_).horizontalAdvance(text);
}

schrift_masse QtGeraet::masse() {
    QFontMetrics fm(schrift_);
    schrift_masse m;
    m.zeichen_breite = fm.averageCharWidth();
    m.hoehe = zellen_hoehe(fm);
    m.aufstieg = fm.ascent();
    m.externer_abstand = std::max(fm.leading(), 0);
    return m;
}

namespace {

// The picture's pixels as an image without a copy (0xAARRGGBB words are
// QImage's ARGB32 layout); a null image for a picture without its pixels.
QImage als_qimage(const bild& b) {
    if (b.breite <= 0 || b.hoehe <= 0 ||
        b.pixel.size() < static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe))
        return {};
    return QImage(reinterpret_cast<const uchar*>(b.pixel.data()), b.breite, b.hoehe, b.breite * 4,
                  QImage::Format_ARGB32);
}

}  // namespace

void QtGeraet::zeichne_bild(int x, int y, const bild& b) {
    const QImage img = als_qimage(b);
    if (!img.isNull()) zeichne([&](QPainter& p) { p.drawImage(x, y, img); });
}

void QtGeraet::zeichne_bild_gestreckt(int links, int oben, int rechts, int unten, const bild& b) {
    const QImage img = als_qimage(b);
    if (img.isNull() || rechts <= links || unten <= oben) return;
    zeichne([&](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(links, oben, rechts - links, unten - oben), img);
    });
}

void QtGeraet::setze_ausschnitt(int links, int oben, int rechts, int unten) {
    ausschnitt_ = QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
}

void QtGeraet::ausschnitt_aus() { ausschnitt_.reset(); }

geraete_masse QtGeraet::abmessungen() {
    QPaintDevice* d = fremd_ ? fremd_->device() : ziel_;
    if (!d) return geraete_masse{0, 0, 96, 96, art_};
    return geraete_masse{d->width(), d->height(), d->logicalDpiX(), d->logicalDpiY(), art_};
}

// The first page is open from the start; a further one begins only when the
// one before has ended, so that no empty page follows the last. Pages need the
// painter that stays open (printer, PDF).
void QtGeraet::seite_anfang() {
    auto* seiten = fremd_ ? dynamic_cast<QPagedPaintDevice*>(fremd_->device()) : nullptr;
    if (seiten && neue_seite_faellig_) seiten->newPage();
    neue_seite_faellig_ = false;
}

void QtGeraet::seite_ende() { neue_seite_faellig_ = true; }

}  // namespace plattform::qt
