// The recoding statement the dialog "Umkodieren" builds: the variable part,
// "(", rules separated by "; ", ")". The checks of the typed values and the
// text of each rule form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masks/variablen_namen.h"

namespace zebo::masken {

inline constexpr std::size_t max_umkodier_anweisung = 512;

// The five forms of old values.
enum class umkodier_form { einzelwerte, bereich, schritt, intervalle, sonst };

// The message for a value edit named `name` ("Einzelwerte", "Neuer Wert", ...);
// empty when the value may stand there.
std::string pruefe_umkodier_wert(std::string_view wert, const std::string& name, bool komma, bool doppelpunkt);
// Old values of a character variable: each word between apostrophes; the
// message when a word holds an apostrophe itself (empty when fine).
std::string zeichen_werte(std::string_view werte, std::string& ergebnis);

// The rule text: werte are the old values in order (one for single values,
// intervals and "Sonst", von/bis or von/schritt/bis), neu the new value.
std::string umkodier_regel(umkodier_form form, const std::vector<std::string>& werte, const std::string& neu);

struct umkodier_anweisung {
    std::vector<int> variablen;
    std::string text;  // as shown in the dialog
    bool sonst = false;  // a "Sonst" rule was added: it must stay the last

    // The variable part by name (one named variable) or as compact numbers.
    static std::string variablen_teil(const std::vector<int>& variablen, const variablen_liste& l, bool nummern);
    void beginne(const std::vector<int>& v, const variablen_liste& l);
    void leere();
    // Appends a rule; the message when it cannot be (empty when done).
    std::string fuege_an(const std::string& regel, bool ist_sonst);
    // The text for the field: the variable part by numbers when the statement
    // is 193 characters or longer; the message when even that is too long.
    std::string fuer_feld(const variablen_liste& l, std::string& fehler) const;
};

}  // namespace zebo::masken
