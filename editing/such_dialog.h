// The search dialog 400 "Suchen bzw. Ersetzen".
#pragma once

namespace zebo::editieren {

// Shows the dialog for command `befehl` (search or replace, in the window, a
// file or a folder) over the active window id. On "OK" the words, jokers and
// settings go into the search state and the word is split and checked: a
// refused word shows its message. True when the command may go on.
bool such_dialog(int id, int befehl);

// Takes a line piece marked in window id as the search word (at most the
// dialog's 79 characters); a cursor inside the piece moves before it.
void nimm_zeilenstueck(int id);

}  // namespace zebo::editieren
