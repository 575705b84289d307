// Variable names of a program mask: the declared number of variables
// ("Vereinbare Variable = n"), the file of variable names the mask names, the
// entries of that file and of the mask's own "Freie Namensfelder", and the
// list of all variables the selection dialogs show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zebo::masken {

// More variables than this are never declared: the state tables stay small
// and every number read from a mask or a file fits an int.
inline constexpr int max_vereinbarte_variable = 100000;
inline constexpr int max_namens_laenge = 32;
inline constexpr int max_namens_zeile = 256;

// ------------------------------------------------------- declared number
struct vereinbarung {
    int zahl = 0;
    std::int64_t zeile = -1;
};
// The declared number of the text of window id; nothing after its message.
std::optional<vereinbarung> lies_vereinbarte_zahl(int id);
// The same over one line that holds the keyword: the number, or the message
// that says what is wrong (empty when fine).
struct vereinbarung_auf_zeile {
    int zahl = 0;
    std::string fehler;
};
vereinbarung_auf_zeile lies_vereinbarung(std::string_view zeile, std::size_t nach_wort);

// ------------------------------------------------------------ names file
// The full name of the names file the mask in window id names; nothing when
// it names none (the message only with `melden`).
std::optional<std::string> finde_namens_datei(int id, bool melden);

// ---------------------------------------------------------------- entries
struct namens_eintrag {
    long long nummer = 0;  // as written; checked by the caller
    std::string name;      // after the name rules
    bool blank = false;        // was cut at a blank
    bool unzulaessig = false;  // holds a character that is not allowed
    bool zu_lang = false;      // was cut to its limit
};
// The entries of one line ("name 12 = Alter; n13 = Gewicht"), comments between
// two "#" left out.
std::vector<namens_eintrag> lies_namens_eintraege(std::string_view zeile);
// The character may not stand in a variable name.
bool ist_unzulaessig_im_namen(unsigned char c);

// ----------------------------------------------------- the variable list
struct variablen_liste {
    int zahl = 0;
    std::vector<std::string> namen;          // index 1..zahl, empty: no name
    std::vector<char> nur_nummer;            // index 1..zahl: name unusable in a field
    bool hat_namen = false;
    explicit variablen_liste(int n = 0) : zahl(n), namen(static_cast<std::size_t>(n) + 1), nur_nummer(static_cast<std::size_t>(n) + 1, 0) {}
    // The line of variable k in the dialogs: "V12:  Alter".
    std::string eintrag(int k) const;
    // The number of a name (letter case of A-Z ignored); 0 when none.
    int nummer_von(std::string_view name) const;
};
// The number of a list line ("V12:  Alter" gives 12); 0 when none.
int nummer_aus_eintrag(std::string_view eintrag);

// Reads the names file into the list: 1 read, 0 no file (after its message),
// -1 a number beyond the declared count (after its message; reading stopped).
int lies_namens_datei(const std::string& pfad, variablen_liste& liste);
// Reads names written in lines von..bis of window id (the box "Freie
// Namensfelder"); they replace the file's names. 1, or -1 as above.
int lies_freie_namensfelder(int id, std::int64_t von, std::int64_t bis, variablen_liste& liste);
// Declared number, names file and free name fields of the mask in window id,
// for a button on line `knopf_zeile`: the list, or nothing after the message
// that the declared number is unusable or a name numbers beyond it.
std::optional<variablen_liste> baue_variablen_liste(int id, std::int64_t knopf_zeile);

// The messages about names are shown once per program run.
void vergiss_namens_meldungen();

}  // namespace zebo::masken
