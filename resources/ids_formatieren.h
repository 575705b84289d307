// Dialog and control ids of the formatting dialogs: word wrap (555), text
// format (570), page breaks (914), compress (452) and expand (447).
#pragma once

namespace zebo {

// "Wortumbruch" (555).
constexpr int IDD_WORTUMBRUCH = 555;
constexpr int IDC_UMBRUCH_AN = 557;
constexpr int IDC_UMBRUCH_RAND = 558;
constexpr int IDC_UMBRUCH_DEHNEN = 562;
constexpr int IDC_UMBRUCH_OK = 563;
constexpr int IDC_UMBRUCH_ABBRUCH = 564;
constexpr int IDC_UMBRUCH_HILFE = 565;

// "Text formatieren" (570): the range 571..574, stretching, the margin.
constexpr int IDD_TEXTFORMAT = 570;
constexpr int IDC_FORMAT_NICHT = 571;
constexpr int IDC_FORMAT_ABSATZ = 572;
constexpr int IDC_FORMAT_GANZ = 573;
constexpr int IDC_FORMAT_BLOCK = 574;
constexpr int IDC_FORMAT_DEHNEN = 575;
constexpr int IDC_FORMAT_RAND = 576;
constexpr int IDC_FORMAT_OK = 577;
constexpr int IDC_FORMAT_ABBRUCH = 578;
constexpr int IDC_FORMAT_HILFE = 579;

// "Seitenumbruch" (914).
constexpr int IDD_SEITENUMBRUCH = 914;
constexpr int IDC_SEITE_LAENGE = 915;
constexpr int IDC_SEITE_OK = 916;
constexpr int IDC_SEITE_ABBRUCH = 917;
constexpr int IDC_SEITE_ZAHL = 209;

// "Text komprimieren" (452) and "Text expandieren" (447).
constexpr int IDD_KOMPRIMIEREN = 452;
constexpr int IDC_KOMPRIMIEREN_WEITE = 453;
constexpr int IDC_KOMPRIMIEREN_OK = 454;
constexpr int IDC_KOMPRIMIEREN_ABBRUCH = 455;
constexpr int IDD_EXPANDIEREN = 447;
constexpr int IDC_EXPANDIEREN_WEITE = 448;
constexpr int IDC_EXPANDIEREN_OK = 449;
constexpr int IDC_EXPANDIEREN_ABBRUCH = 450;

}  // namespace zebo
