// The settings dialogs of the two conversions: 100 "Einstellungen für SPSS
// nach ZEBO" and 900 "Einstellungen für EXCEL nach ZEBO".
#pragma once

#include "converter/einstellungen.h"
#include "plattform/plattform.h"

namespace zebo::zebosps {

// 1 (OK, choices stored into `e`) or 0 (cancelled, `e` unchanged).
int spss_einstellungen(plattform::hwnd besitzer, konverter::konverter_einstellungen& e);
int excel_einstellungen(plattform::hwnd besitzer, konverter::konverter_einstellungen& e);

}  // namespace zebo::zebosps
