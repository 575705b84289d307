// Dialog and control ids of the file commands.
#pragma once

namespace zebo {

constexpr int IDD_ZEILEN_ZU_LANG = 700;  // "Zeilen zu lang"
constexpr int IDC_ZEILEN_ZU_LANG_OK = 701;
constexpr int IDC_ZEILEN_ZU_LANG_HILFE = 702;

}  // namespace zebo
