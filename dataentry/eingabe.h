// Data-entry mode: typing into the form's fields, the check of a value when
// its field is left with Return, the skip rules, and the record that is
// appended to the data file (or, in edit mode, kept under its number).
#pragma once

namespace zebo::dateneingabe {

// F4 in the data-entry window: switching on re-checks the mask and writes
// its program anew; false when the mask failed its check (the mode stays off).
bool schalte_eingabe_ein(bool nachpruefen = true);
void schalte_eingabe_aus();
void schalte_eingabe_um();

// Hooks of the text view for the data-entry window; true = taken.
bool eingabe_zeichen(int id, int code);
bool eingabe_taste(int id, int taste);

// Leaves field k (Return): the check, the skip rules and, after the last
// field, the record. False when the value was refused (the caret stays).
bool verlasse_feld(int k);

// The record of the form: the values in the data file's format.
bool speichere_formular();

}  // namespace zebo::dateneingabe
