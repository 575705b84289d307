// The heap check: on this platform it checks the integrity of our own tables
// (the window table and its line tables).
#pragma once

namespace zebo {

// With immer_melden a sound state shows "Heap_OK %s". Returns 1 when sound,
// 0 after the "Heap_BADNODE" message.
int heap_pruefung(const char* label, bool immer_melden = false);

}  // namespace zebo
