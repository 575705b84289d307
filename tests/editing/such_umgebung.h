// The search tests' set-up: a text window as the view tests have it, the
// search dialog, the end box and the replace question answered by scripts.
#pragma once

#include <string>
#include <vector>

#include "editing/such_zustand.h"
#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "resources/ids_suche.h"
#include "tests/textwin/ansicht_umgebung.h"

namespace zebo::test {

class SuchUmgebung : public AnsichtUmgebung {
protected:
    void befehl(int b) {
        plattform::sende(h, plattform::N_BEFEHL, plattform::befehl_wparam(b, plattform::Q_MENUE));
        plattform::kopflos::pumpe();
    }
    // The next search dialog gets these words, clicks the buttons and then "OK".
    static void such_dialog(const std::string& wort, const std::vector<int>& knoepfe = {},
                            const std::string& ersetz = "") {
        plattform::kopflos::skript_dialog(IDD_SUCHEN, [=](plattform::hwnd d) {
            plattform::kopflos::tippe_text(d, IDC_SUCHE_WORT, wort);
            if (!ersetz.empty()) plattform::kopflos::tippe_text(d, IDC_SUCHE_ERSETZWORT, ersetz);
            for (int k : knoepfe) plattform::kopflos::klicke(d, k);
            plattform::kopflos::klicke(d, IDC_SUCHE_OK);
        });
    }
    // The next end box (three buttons) is answered with button 1 ("fertig") or 2.
    static void ende_wahl(int knopf) {
        plattform::kopflos::skript_dialog(IDD_AUSWAHL3, [=](plattform::hwnd d) {
            plattform::kopflos::klicke(d, IDC_AUSWAHL_KNOPF_1 + knopf - 1);
        });
    }
    // The text of the last end box, its lines joined by "+" as it was given.
    static std::string ende_text() {
        const auto* d = plattform::kopflos::letzter_dialog(IDD_AUSWAHL3);
        if (!d) return "";
        std::string t;
        for (int k = IDC_AUSWAHL_TEXT_1; k < IDC_AUSWAHL_TEXT_1 + 6; ++k)
            t += (k == IDC_AUSWAHL_TEXT_1 ? "" : "+") + d->elemente.at(k).text;
        return t;
    }
    static void frage_antwort(int knopf) {
        plattform::kopflos::skript_dialog(IDD_ERSETZ_FRAGE,
                                          [=](plattform::hwnd d) { plattform::kopflos::klicke(d, knopf); });
    }
    static editieren::SuchZustand& zustand() { return editieren::such_zustand(); }
    std::vector<std::string> text() const {
        std::vector<std::string> z;
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) z.push_back(text_von(id, i));
        return z;
    }
};

}  // namespace zebo::test
