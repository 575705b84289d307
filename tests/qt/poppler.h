// The desktop's poppler tools (pdfinfo, pdftotext, pdftoppm) for the Qt
// printing tests: they read the PDF files the printer device wrote.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace qt_test {

// Runs one of the tools; its standard output as text (a failure fails the test).
inline QString werkzeug(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programm.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page (1-based), laid out as on the page.
inline QString seiten_text(const QString& pdf, int seite) {
    const QString s = QString::number(seite);
    return werkzeug("pdftotext", {"-f", s, "-l", s, "-layout", pdf, "-"});
}

}  // namespace qt_test
