// Names for the program: the length rule for labels used as variable names
// and for value labels ("Abschneiden", "Rückfrage", "Übernehmen"), and the
// characters that the engine does not accept in them.
#pragma once

#include <string>
#include <string_view>

#include "converter/schnittstellen.h"

namespace zebo::konverter {

enum anpassung_art : int { abschneiden = 1, rueckfragen = 2, uebernehmen = 3 };

std::string ohne_randblanks(std::string_view text);

// Leading and trailing blanks removed; a text longer than `namenslaenge` is
// then cut (1), offered for correction (2) or kept (3). The answer of the
// correction is held to the dialog's limits: never longer than the proposal,
// and cut to `namenslaenge` if still too long.
std::string laengenregel(std::string_view text, int namenslaenge, int anpassung,
                         namens_rueckfrage* rueckfrage);

// Variable names: ; : + - * / < > , ! = ( ) & | ~ # % " and ' become ".".
void ersetze_in_variablennamen(std::string& name);
// Value labels: ; , and : become ".".
void ersetze_in_wertelabel(std::string& label);

}  // namespace zebo::konverter
