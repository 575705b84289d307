// The text of an entry mask file as the creation writes it: the header, the
// visible form, the definitions table and the skip rules. Lines are separated
// by "\n" here; the file gets CR LF. Bytes are code page 850.
#pragma once

#include <string>

#include "dataentry/definition.h"

namespace zebo::dateneingabe {

std::string kopf_text(const eingabe_maske& m);
std::string formular_text(const eingabe_maske& m, int felder_pro_zeile);
std::string definitionen_text(const eingabe_maske& m);
std::string sprung_text(const eingabe_maske& m);
// All four parts in their order.
std::string masken_text(const eingabe_maske& m, int felder_pro_zeile);

}  // namespace zebo::dateneingabe
