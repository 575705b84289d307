// Printing through Qt PrintSupport: the print dialog on a QPrinter, and a
// device that draws pages on a printer or into a PDF file.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "plattform/qt/qt_backend.h"
#include "plattform/qt/qt_geraet.h"

namespace plattform::qt {
namespace {

// A PDF has no printer to ask: a fixed resolution keeps its pages predictable.
constexpr int PDF_DPI = 300;

QString qs(const std::string& s) { return QString::fromUtf8(s.c_str()); }

void richte_ein(QPrinter& p, const druck_wahl& w) {
    if (!w.pdf_datei.empty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(qs(w.pdf_datei));
        p.setResolution(PDF_DPI);
        p.setPageSize(QPageSize(QPageSize::A4));
    } else if (!w.drucker.empty()) {
        p.setPrinterName(qs(w.drucker));
    }
    p.setCopyCount(std::max(w.kopien, 1));
    p.setCollateCopies(w.sortiert);
    if (w.von_seite > 0) {
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(w.von_seite, std::max(w.von_seite, w.bis_seite));
    } else {
        p.setPrintRange(QPrinter::AllPages);
    }
    p.setPageOrientation(w.quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!w.dokument.empty()) p.setDocName(qs(w.dokument));
}

void lies_zurueck(const QPrinter& p, druck_wahl& w) {
    w.kopien = p.copyCount();
    w.sortiert = p.collateCopies();
    const bool bereich = p.printRange() == QPrinter::PageRange && p.fromPage() > 0;
    w.von_seite = bereich ? p.fromPage() : 0;
    w.bis_seite = bereich ? p.toPage() : 0;
    w.quer = p.pageLayout().orientation() == QPageLayout::Landscape;
    const bool in_datei = p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty();
    w.pdf_datei = in_datei ? p.outputFileName().toStdString() : std::string();
    w.drucker = in_datei ? std::string() : p.printerName().toStdString();
}

// The printer and its painter come before the device that draws through them
// (and go after it: the painter's end completes the job).
struct drucker_teile {
    explicit drucker_teile(const druck_wahl& w) : drucker(QPrinter::HighResolution) {
        richte_ein(drucker, w);
        maler.begin(&drucker);
    }
    QPrinter drucker;
    QPainter maler;
};

class drucker_geraet_qt final : private drucker_teile, public QtGeraet {
public:
    explicit drucker_geraet_qt(const druck_wahl& w) : drucker_teile(w), QtGeraet(maler, geraete_art::drucker) {}
    bool bereit() const { return maler.isActive(); }
    // A printer drops the job; Qt's PDF writer cannot, so its file goes.
    void verwerfen() override {
        drucker.abort();
        if (maler.isActive()) maler.end();
        if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
            QFile::remove(drucker.outputFileName());
    }
};

// The abort dialog of the running print job. Application modal but shown
// without a loop of its own: the job goes on, and only the dialog takes input.
struct abbruch_dialog {
    std::unique_ptr<QDialog> dialog;
    bool gedrueckt = false;
};
abbruch_dialog& abbruch() {
    static abbruch_dialog a;
    return a;
}

}  // namespace

bool QtBackend::druck_dialog(hwnd besitzer, druck_wahl& wahl) {
    QPrinter drucker(QPrinter::HighResolution);
    richte_ein(drucker, wahl);
    QPrintDialog d(&drucker, eltern_fuer(besitzer));
    QAbstractPrintDialog::PrintDialogOptions optionen = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintCollateCopies |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    if (wahl.seiten_waehlbar) optionen |= QAbstractPrintDialog::PrintPageRange;
    d.setOptions(optionen);
    d.setMinMax(1, wahl.letzte_seite > 0 ? wahl.letzte_seite : 9999);
    if (d.exec() != QDialog::Accepted) return false;
    lies_zurueck(drucker, wahl);
    return true;
}

std::unique_ptr<Geraet> QtBackend::drucker_geraet(const druck_wahl& wahl) {
    auto g = std::make_unique<drucker_geraet_qt>(wahl);
    if (!g->bereit()) return nullptr;
    return g;
}

void QtBackend::oeffne_druck_abbruch(hwnd besitzer, const std::string& titel, const std::string& text) {
    abbruch_dialog& a = abbruch();
    a.gedrueckt = false;
    a.dialog = std::make_unique<QDialog>(eltern_fuer(besitzer), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    a.dialog->setWindowTitle(qs(titel));
    a.dialog->setWindowModality(Qt::ApplicationModal);
    auto* spalte = new QVBoxLayout(a.dialog.get());
    spalte->addWidget(new QLabel(qs(text), a.dialog.get()));
    auto* knopf = new QPushButton(QStringLiteral("Abbrechen"), a.dialog.get());
    spalte->addWidget(knopf, 0, Qt::AlignHCenter);
    QObject::connect(knopf, &QPushButton::clicked, a.dialog.get(), &QDialog::reject);
    // The button, and Escape, stop the job; the dialog goes at once.
    QObject::connect(a.dialog.get(), &QDialog::rejected, [] { abbruch().gedrueckt = true; });
    a.dialog->show();
    QApplication::processEvents();
}

bool QtBackend::druck_abgebrochen() {
    if (!abbruch().dialog) return false;
    QApplication::processEvents();
    return abbruch().gedrueckt;
}

void QtBackend::schliesse_druck_abbruch() {
    abbruch().dialog.reset();
    abbruch().gedrueckt = false;
}

}  // namespace plattform::qt
