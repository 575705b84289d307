// Dialog and control ids of printing and the exports for word processors.
#pragma once

namespace zebo {

// Dialog 924 "Zeilenennde markieren" (the block as plain text for a word processor).
constexpr int IDD_ZEILENENDE = 924;
constexpr int IDC_ZEILENENDE_ASCII11 = 925;  // line ends as ASCII 11 (Word's line break)
constexpr int IDC_ZEILENENDE_BLANK = 926;    // line ends as a blank
constexpr int IDC_ZEILENENDE_OK = 927;
constexpr int IDC_ZEILENENDE_ABBRUCH = 928;

}  // namespace zebo
