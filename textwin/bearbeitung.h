// What follows a change of a window's lines: the line-change notification,
// and the edit bracket that lets an operation over many lines repaint once.
#pragma once

#include <cstdint>

#include "dienste/teile.h"

namespace zebo {

// Lines of window a.id were removed or inserted (entferne_zeilen and
// fuege_zeilen_ein call it; nothing else changes the number of lines). The
// window's jump marks follow a removal: a mark after the removed lines moves
// up by their number, a mark inside them goes to their first line. An
// insertion leaves them: the operations that move them on insertion (the
// block copy) do so themselves. The block, rectangle and line-piece marks
// follow every removal and insertion. Then every registered part hears of it
// (mask fields and whatever else keeps line numbers).
void melde_zeilen_geaendert(const zeilen_aenderung& a);

// While a bracket is open for a window, the line painter only notes the
// lines it is asked to paint; the outermost bracket paints them at its end,
// once. Brackets nest.
class bearbeitungs_klammer {
public:
    explicit bearbeitungs_klammer(int id);
    ~bearbeitungs_klammer();
    bearbeitungs_klammer(const bearbeitungs_klammer&) = delete;
    bearbeitungs_klammer& operator=(const bearbeitungs_klammer&) = delete;

private:
    int id_;
};

// For the line painter: true when a bracket of window id is open; the lines
// erste..letzte are then noted for its end instead of painted now.
bool merke_zum_malen(int id, std::int64_t erste, std::int64_t letzte);

// Forgets open brackets (a fresh start).
void bearbeitungen_zuruecksetzen();

}  // namespace zebo
