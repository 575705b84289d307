// The platform's file, font and colour dialogs, in Qt's own (translated) form.
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QStringList>

#include "plattform/qt/qt_backend.h"

namespace plattform::qt {
namespace {

// "*.wmf;*.emf" → "*.wmf *.emf", the form Qt reads (it matches ignoring letter case).
QString muster_liste(const std::string& muster) {
    QStringList teile;
    // Empty pieces from ";;" or a trailing ';' are dropped and each pattern is trimmed. For
    // example, "*.wmf; *.emf;" becomes "*.wmf *.emf".
    for (const QString& m : QString::fromStdString(muster).split(';', Qt::SkipEmptyParts)) teile << m.trimmed();
    return teile.join(' ');
}

// Qt reads the patterns from the last parentheses of a filter; the dialog hides
// that part (HideNameFilterDetails), so the user sees the workbench's own text.
QStringList filter_texte(const std::vector<datei_filter>& filter) {
    QStringList l;
    // For example, text "Metafiles" with muster "*.wmf;*.emf" becomes "Metafiles (*.wmf *.emf)".
    for (const auto& f : filter) l << QString::fromStdString(f.text) + " (" + muster_liste(f.muster) + ")";
    return l;
}

}  // namespace

bool QtBackend::datei_dialog(hwnd besitzer, datei_dialog_wahl& wahl) {
    QFileDialog d(eltern_fuer(besitzer), QString::fromStdString(wahl.titel));
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog does not ask before an existing file is overwritten.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setOption(QFileDialog::HideNameFilterDetails);
    d.setAcceptMode(wahl.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only opening with muss_existieren requires an existing file; saving accepts any name.
    d.setFileMode(!wahl.speichern && wahl.muss_existieren ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filter = filter_texte(wahl.filter);
    if (!filter.isEmpty()) {
        d.setNameFilters(filter);
        // filter_index counts from 1, so 0 or an out-of-range value leaves Qt's own initial
        // filter.
        const int i = wahl.filter_index - 1;
        if (i >= 0 && i < filter.size()) d.selectNameFilter(filter[i]);
    }
    if (!wahl.ordner.empty()) d.setDirectory(QString::fromStdString(wahl.ordner));
    if (!wahl.name.empty()) d.selectFile(QString::fromStdString(wahl.name));
    // On cancel or an empty selection, wahl stays untouched and false is returned.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    wahl.name = d.selectedFiles().front().toStdString();
    // The chosen filter text is matched back to its position and stored counting from 1.
    const int gewaehlt = filter.indexOf(d.selectedNameFilter());
    if (gewaehlt >= 0) wahl.filter_index = gewaehlt + 1;
    return true;
}

bool QtBackend::schrift_dialog(hwnd besitzer, schrift_dialog_wahl& wahl) {
    // A weight of 700 or more maps to Bold, and anything lower to Normal.
    QFont start(QString::fromStdString(wahl.name), wahl.punkte, wahl.gewicht >= 700 ? QFont::Bold : QFont::Normal);
    bool ok = false;
    const QFontDialog::FontDialogOptions optionen =
        QFontDialog::DontUseNativeDialog |
        (wahl.nur_feste_breite ? QFontDialog::MonospacedFonts : QFontDialog::FontDialogOptions());
    const QFont f = QFontDialog::getFont(&ok, start, eltern_fuer(besitzer), QString(), optionen);
    if (!ok) return false;
    wahl.name = f.family().toStdString();
    // pointSize is -1 for a font sized in pixels, and then the earlier point value is kept.
    wahl.punkte = f.pointSize() > 0 ? f.pointSize() : wahl.punkte;
    wahl.gewicht = f.weight() >= QFont::Bold ? 700 : 400;
    // QFontInfo reports the font actually resolved, which may differ from the one requested.
    wahl.feste_breite = QFontInfo(f).fixedPitch();
    return true;
}

bool QtBackend::farb_dialog(hwnd besitzer, farbe& f) {
    const QColor c = QColorDialog::getColor(QColor(f.r, f.g, f.b), eltern_fuer(besitzer), QString(),
                                            QColorDialog::DontUseNativeDialog);
    // getColor returns an invalid colour on cancel, and f is then left unchanged.
    if (!c.isValid()) return false;
    f = farbe{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
              static_cast<std::uint8_t>(c.blue())};
    return true;
}

}  // namespace plattform::qt
