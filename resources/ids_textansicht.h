// Dialog and control ids of the text view's dialogs.
#pragma once

namespace zebo {

// "Marken" (349): jump buttons 351..358 and set buttons 371..378 carry the
// command ids of the marks (IDM_SPRINGE_MARKE_1, IDM_SETZE_MARKE_1).
constexpr int IDD_MARKEN = 349;
constexpr int IDC_MARKEN_ABBRUCH = 379;
constexpr int IDC_MARKEN_HILFE = 380;
constexpr int IDC_MARKEN_ZEILE_1 = 381;  // .. 388: the line of mark 1 .. 8

// "Springe zu Zeile" (390).
constexpr int IDD_GEHE_ZU_ZEILE = 390;
constexpr int IDC_GEHE_ZEILE = 392;
constexpr int IDC_GEHE_ABBRUCH = 393;
constexpr int IDC_GEHE_OK = 394;

}  // namespace zebo
