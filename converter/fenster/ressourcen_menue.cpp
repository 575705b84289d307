// The menu "HauptMenu" of the converter window; its help menu sits at the right end.
#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"

namespace zebo::zebosps {

using plattform::menue_eintrag;

const plattform::menue_vorlage& hauptmenue() {
    static const plattform::menue_vorlage menue{
        0,
        {
            menue_eintrag{"&Ausführen",
                          0,
                          {
                              {"S&PSS nach ZEBO", IDM_SPSS, {}, false},
                              {"E&xcel nach ZEBO", IDM_EXCEL, {}, false},
                              {"", 0, {}, true},
                              {"&Beenden", IDM_BEENDEN, {}, false},
                          },
                          false},
            // "\a": at the right end of the menu bar.
            menue_eintrag{"\a&Hilfe",
                          0,
                          {
                              {"&Hilfe", IDM_HILFE, {}, false},
                              {"&Info", IDM_INFO, {}, false},
                          },
                          false},
        }};
    return menue;
}

}  // namespace zebo::zebosps
