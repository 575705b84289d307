// The converter's icon, drawn in code like zebo's: a data sheet whose rows
// an arrow carries over to the workbench's bars, so that the two programs'
// windows are told apart in the task bar.
#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "resources/raster.h"

namespace zebo::zebosps {
namespace {

using res::argb;
using res::farbe_argb;

plattform::bild zeichne_symbol() {
    constexpr argb DURCHSICHTIG = 0x00000000;
    constexpr argb WEISS = farbe_argb(255, 255, 255);
    constexpr argb GITTER = farbe_argb(0x90, 0xA0, 0x90);
    constexpr argb BLAU = farbe_argb(0x2F, 0x6E, 0xBA);
    res::Leinwand l(32, 32, DURCHSICHTIG);
    l.verlauf(1, 1, 30, 30, farbe_argb(0x3C, 0x9A, 0x50), farbe_argb(0x1E, 0x5A, 0x2C));
    for (int x : {1, 30})  // rounded corners
        for (int y : {1, 30}) l.punkt(x, y, DURCHSICHTIG);
    l.fuelle(4, 5, 15, 26, WEISS);  // the data sheet
    for (int y = 9; y <= 25; y += 4) l.linie(4, y, 15, y, GITTER);
    l.linie(9, 5, 9, 26, GITTER);
    l.linie(14, 16, 20, 16, WEISS, 2);  // the arrow
    l.linie(18, 13, 21, 16, WEISS, 2);
    l.linie(18, 19, 21, 16, WEISS, 2);
    const int hoehen[] = {8, 13, 5};  // the workbench's bars
    for (int k = 0; k < 3; ++k) l.fuelle(22 + 2 * k, 26 - hoehen[k], 22 + 2 * k, 26, BLAU);
    return l.nimm();
}

}  // namespace

const plattform::bild* bitmap(int id) {
    static const plattform::bild symbol = zeichne_symbol();
    return id == IDB_SYMBOL ? &symbol : nullptr;
}

}  // namespace zebo::zebosps
