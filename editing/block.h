// Operations on the marked block (whole lines): copy and move behind the
// cursor line, also from another window, and delete.
#pragma once

#include <cstdint>

namespace zebo::editieren {

// 89 and 90 (Strg+K, Strg+M); 1 on success.
int kopiere_block(int ziel_id, bool verschieben);
// 92 (Strg+X, Strg+L).
void loesche_block(int id);
// The block commands; true when `befehl` was one.
bool block_befehl(int id, int befehl);

}  // namespace zebo::editieren
