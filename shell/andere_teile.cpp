/*
 * Keeps one replaceable command handler for each teil in a fixed array, plus a single completion
 * handler, both in function-local statics. Each x_befehl function forwards its command id to the
 * handler of its teil. An empty handler makes the call do nothing, and registering again replaces
 * the previous handler.
 */
#include "shell/andere_teile.h"

#include <array>

namespace zebo {

namespace {

// Must equal the number of teil enumerators, because the enum value is used directly as the array
// index.
constexpr std::size_t teil_zahl = 7;

std::array<befehls_handler, teil_zahl>& handler() {
    static std::array<befehls_handler, teil_zahl> h;
    return h;
}

fertig_handler& fertig() {
    static fertig_handler h;
    return h;
}

void rufe(teil t, int befehl) {
    const auto& h = handler()[static_cast<std::size_t>(t)];
    // Testing the std::function first avoids std::bad_function_call while no owner is plugged in.
    if (h) h(befehl);
}

}  // namespace

void setze_teil_handler(teil t, befehls_handler h) { handler()[static_cast<std::size_t>(t)] = std::move(h); }

void datei_befehl(int befehl) { rufe(teil::datei, befehl); }
void lauf_befehl(int befehl) { rufe(teil::lauf, befehl); }
void katalog_befehl(int befehl) { rufe(teil::katalog, befehl); }
void grafik_befehl(int befehl) { rufe(teil::grafik, befehl); }
void konverter_befehl(int befehl) { rufe(teil::konverter, befehl); }
void einstellungs_befehl(int befehl) { rufe(teil::einstellungen, befehl); }
void dateneingabe_befehl(int befehl) { rufe(teil::dateneingabe, befehl); }

void setze_fertig_handler(fertig_handler h) { fertig() = std::move(h); }

void lauf_fertig(plattform::wparam wp, plattform::lparam lp) {
    // Completion messages are dropped while no handler is set.
    if (fertig()) fertig()(wp, lp);
}

}  // namespace zebo
