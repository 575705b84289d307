// The set-up of the print and export tests: a text window, commands sent to
// it, and answers for the file dialog.
#pragma once

#include <string>
#include <vector>

#include "dienste/einstellungen.h"
#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "tests/textwin/ansicht_umgebung.h"
#include "textwin/markierungen.h"

namespace zebo::test {

class ExportUmgebung : public AnsichtUmgebung {
protected:
    void TearDown() override {
        einstellungen().ansi_modus = false;
        AnsichtUmgebung::TearDown();
    }
    void befehl(int b) {
        plattform::sende(h, plattform::N_BEFEHL, plattform::befehl_wparam(b, plattform::Q_MENUE));
        plattform::kopflos::pumpe();
    }
    // The next file dialog chooses `pfad`.
    static void waehle_datei(const std::string& pfad) {
        plattform::kopflos::skript_datei_dialog([pfad](plattform::datei_dialog_wahl& w) {
            w.name = pfad;
            return true;
        });
    }
    static std::vector<std::string> box_texte() {
        std::vector<std::string> t;
        for (const auto& b : plattform::kopflos::boxen()) t.push_back(b.text);
        return t;
    }
    static std::string oem(const std::string& utf8) { return utf8_nach_oem(utf8); }
};

// The lines of a text, split at "\n".
inline std::vector<std::string> zeilen_von(const std::string& text) {
    std::vector<std::string> z;
    std::size_t anfang = 0;
    for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', anfang)) {
        z.push_back(text.substr(anfang, p - anfang));
        anfang = p + 1;
    }
    if (anfang < text.size()) z.push_back(text.substr(anfang));
    return z;
}

}  // namespace zebo::test
