// The per-window stores of a mask: the clear/restore store (256 field texts
// per window, indexed by the button number) and the option-box store (30
// boxes of up to 24 field texts). Only the first half of the window slots has
// them; both are emptied when their window closes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zebo::masken {

inline constexpr int raus_rein_nummern = 256;
inline constexpr std::size_t raus_rein_laenge = 193;
inline constexpr int boxen_je_fenster = 30;
inline constexpr std::size_t felder_je_box = 24;

// Window id has stores (id < fenster_zahl / 2).
bool hat_speicher(int id);

// Stores the text of clear/restore number n (cut at 193 characters); false
// for a window without stores or a number outside 0..255.
bool merke_raus_rein(int id, int n, std::string_view text);
// The text stored under n, nothing when none is stored (or n is out of range).
std::optional<std::string> raus_rein_text(int id, int n);
void vergiss_raus_rein(int id, int n);

// Checks the numbers a clear/restore button of kind `art` uses (n, and n + 1
// for kind 8) before anything is done: outside 0..255 the internal-error
// message is shown and false returned.
bool raus_rein_nummern_gueltig(int art, int n);

// The field texts of option box `box` (0..29) of window id; false when the
// window has no stores or the box number is out of range.
bool merke_box(int id, int box, const std::vector<std::string>& felder);
std::optional<std::vector<std::string>> box_inhalt(int id, int box);

// Window id closed: its stores are emptied.
void leere_speicher(int id);
// All stores emptied (a fresh start).
void speicher_zuruecksetzen();

}  // namespace zebo::masken
