// Page-break marks: a line of the shading marker, "-" and the OEM box line,
// optionally with the page number at the bottom of each page.
#pragma once

#include <cstdint>
#include <string>

namespace zebo::editieren {

// The mark line of the character mode: 76 characters, cut to L - 1.
std::string seitenumbruch_marke();
bool ist_seitenumbruch_marke(int id, std::int64_t i);

// "Seitenumbruch ab Cursorzeile bis Ende" (dialog 914 and the insertion).
void seitenumbruch_bis_ende(int id);
// "Seitenumbruch an Cursorzeile setzen": one mark after the cursor line.
void seitenumbruch_setzen(int id);
// "Seitenumbruch löschen": every mark (with its page number) from line `ab` on.
void seitenumbrueche_loeschen(int id, std::int64_t ab = 0);

}  // namespace zebo::editieren
