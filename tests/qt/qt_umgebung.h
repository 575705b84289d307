// Offscreen Qt for the backend's smoke tests: one QApplication for the test
// program, a fresh core and Qt backend for every test, and windows whose
// procedures record the messages they get.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "plattform/plattform.h"
#include "plattform/qt/qt_backend.h"

namespace qt_test {

struct nachricht_eintrag {
    plattform::hwnd h;
    unsigned msg;
    plattform::wparam wp;
    plattform::lparam lp;
};

class QtTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    plattform::qt::QtBackend& qt();
    // A frame of class "T.Rahmen", shown; and text windows of class "T.Kind" in it.
    plattform::hwnd erzeuge_rahmen();
    plattform::hwnd erzeuge_kind(plattform::hwnd rahmen, const std::string& titel, plattform::rechteck lage);
    // Runs Qt's pending events (paints, timers) a few times.
    static void verarbeite_ereignisse();

    std::vector<nachricht_eintrag> von(plattform::hwnd h, unsigned msg) const;
    std::vector<unsigned> folge(plattform::hwnd h) const;  // message numbers in order

    std::vector<nachricht_eintrag> log;
};

}  // namespace qt_test
