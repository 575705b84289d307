// The clipboard through QClipboard: text as text, a bitmap as an image (other
// programs get PNG and the other image formats Qt offers), a metafile under a
// MIME type of its own ("image/x-emf", "image/x-wmf").
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "plattform/qt/qt_backend.h"

namespace plattform::qt {
namespace {

// Builds the MIME type of a metafile format; for example, "emf" gives "image/x-emf". The same
// string is used both to store metafile bytes and to look them up.
QString mime_typ(const std::string& format) { return QStringLiteral("image/x-") + QString::fromUtf8(format.c_str()); }

const char* const METAFORMATE[] = {"emf", "wmf"};

QClipboard* ablage() { return QGuiApplication::clipboard(); }

// Reads the clipboard proper, not the selection. Gives nullptr when Qt has no clipboard.
const QMimeData* ablage_daten() {
    QClipboard* a = ablage();
    return a ? a->mimeData(QClipboard::Clipboard) : nullptr;
}

// bild holds 0xAARRGGBB words, which is QImage's ARGB32 layout.
QImage als_qimage(const bild& b) {
    // Gives a null image when a side is not positive or when there are fewer than breite × hoehe
    // words; a 4×3 picture needs 12. The QImage only wraps b's buffer, so copy() detaches it
    // before b can go away.
    if (b.breite <= 0 || b.hoehe <= 0 ||
        b.pixel.size() < static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe))
        return {};
    return QImage(reinterpret_cast<const uchar*>(b.pixel.data()), b.breite, b.hoehe, b.breite * 4,
                  QImage::Format_ARGB32)
        .copy();
}

bild als_bild(const QImage& q) {
    // Conversion first makes every scan line a row of 32-bit ARGB words. Rows are then appended
    // top to bottom, one scan line at a time.
    const QImage img = q.convertToFormat(QImage::Format_ARGB32);
    bild b{img.width(), img.height(), {}};
    b.pixel.reserve(static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe));
    for (int y = 0; y < img.height(); ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        b.pixel.insert(b.pixel.end(), zeile, zeile + img.width());
    }
    return b;
}

}  // namespace

void QtBackend::ablage_setzen(const ablage_inhalt& i) {
    QClipboard* a = ablage();
    if (!a) return;
    // When all three parts are empty, the clipboard is cleared instead of being given empty data.
    if (!i.text && !i.raster && !i.meta) {
        a->clear(QClipboard::Clipboard);
        return;
    }
    // One QMimeData carries every form given, so each reader takes the form it understands.
    auto* daten = new QMimeData;
    if (i.text) daten->setText(QString::fromUtf8(i.text->data(), static_cast<qsizetype>(i.text->size())));
    if (i.raster) daten->setImageData(als_qimage(*i.raster));
    if (i.meta)
        daten->setData(mime_typ(i.meta->format),
                       QByteArray(reinterpret_cast<const char*>(i.meta->daten.data()),
                                  static_cast<qsizetype>(i.meta->daten.size())));
    a->setMimeData(daten, QClipboard::Clipboard);  // the clipboard owns it now
}

bool QtBackend::ablage_hat_text() {
    const QMimeData* d = ablage_daten();
    return d && d->hasText();
}

// A metafile in either of the METAFORMATE counts as a picture too.
bool QtBackend::ablage_hat_bild() {
    const QMimeData* d = ablage_daten();
    if (!d) return false;
    if (d->hasImage()) return true;
    for (const char* f : METAFORMATE)
        if (d->hasFormat(mime_typ(f))) return true;
    return false;
}

std::optional<std::string> QtBackend::ablage_text() {
    const QMimeData* d = ablage_daten();
    if (!d || !d->hasText()) return std::nullopt;
    return d->text().toStdString();
}

std::optional<bild> QtBackend::ablage_raster() {
    const QMimeData* d = ablage_daten();
    if (!d || !d->hasImage()) return std::nullopt;
    // Image data that does not convert to a usable QImage is reported as no raster.
    const QImage img = qvariant_cast<QImage>(d->imageData());
    if (img.isNull()) return std::nullopt;
    return als_bild(img);
}

std::optional<metadatei> QtBackend::ablage_metadatei(const std::string& format) {
    const QMimeData* d = ablage_daten();
    if (!d || !d->hasFormat(mime_typ(format))) return std::nullopt;
    const QByteArray roh = d->data(mime_typ(format));
    // The bytes come back unchanged under the format name that was asked for. Only that exact
    // format is looked up.
    return metadatei{format, std::vector<std::uint8_t>(roh.begin(), roh.end())};
}

}  // namespace plattform::qt
