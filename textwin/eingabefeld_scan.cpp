// The scan of one line for input fields, shared by the loader and the masks;
// it needs nothing but the line, so the fuzz target links it alone.
#include "textwin/datei.h"

namespace zebo {

// A "[" without "]" behind it on its line opens nothing, a "]" with nothing
// open closes nothing, and of "[[" the later one counts: so a field never
// reaches over its line or has a negative width below -1.
std::size_t felder_in_zeile(std::string_view text, std::int32_t zeile, std::vector<eingabe_feld>& felder,
                            std::size_t hoechstens) {
    std::size_t neu = 0;
    std::int32_t offen = -1;
    for (std::size_t k = 0; k < text.size() && felder.size() < hoechstens; ++k) {
        const auto spalte = static_cast<std::int32_t>(k);
        if (text[k] == '[') {
            offen = spalte + 1;
        } else if (text[k] == ']' && offen >= 0) {
            felder.push_back({zeile, offen, spalte - 1});
            offen = -1;
            ++neu;
        }
    }
    return neu;
}

}  // namespace zebo
