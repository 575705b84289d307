// Edit mode: the data file read into memory, records fetched into the form by
// number, changed or deleted, and all of them written back at "Ende".
#pragma once

#include <string>

namespace zebo::dateneingabe {

// Menu "Methode II: Daten bearbeiten/verändern": loads the data file (after a
// backup copy) and shows the record dialog.
void starte_bearbeiten();

// The record dialog "Lese Datensatz"; shown again after a record was stored.
void satz_dialog();

// The form's values become the current record.
void uebernimm_formular_in_satz();

// The record number the dialog asks for, clamped to 1..count with its message;
// 0 when there are no records (after "Die Datei enthaelt 0 Datensaetze.").
int geklemmte_satznummer(long nummer);

// Record n (1..) into the form.
void zeige_satz(int n);

// "Ende" with Yes: every record to the data file; false after the message
// (the old file stays as it was, edit mode goes on).
bool speichere_alle_saetze();

}  // namespace zebo::dateneingabe
