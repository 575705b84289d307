// The set-up of the formatting tests: the text view's window, commands sent
// as the menu sends them, and the text as lines.
#pragma once

#include <string>
#include <vector>

#include "plattform/kopflos/kopflos.h"
#include "tests/textwin/ansicht_umgebung.h"

namespace zebo::test {

class FormatUmgebung : public AnsichtUmgebung {
protected:
    void befehl(int b) {
        plattform::sende(h, plattform::N_BEFEHL, plattform::befehl_wparam(b, plattform::Q_MENUE));
        plattform::kopflos::pumpe();
    }
    std::vector<std::string> text() const {
        std::vector<std::string> z;
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) z.push_back(text_von(id, i));
        return z;
    }
    // The next dialog `dialog_id` gets `wert` in its edit `feld` and is left with `knopf`.
    static void dialog_wert(int dialog_id, int feld, const std::string& wert, int knopf) {
        plattform::kopflos::skript_dialog(dialog_id, [=](plattform::hwnd dlg) {
            plattform::kopflos::tippe_text(dlg, feld, wert);
            plattform::kopflos::klicke(dlg, knopf);
        });
    }
};

}  // namespace zebo::test
