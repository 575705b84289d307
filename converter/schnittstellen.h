// What the conversions need from their surroundings, injected so that the
// converter window, a command-line mode and the tests can each supply their
// own: message boxes, the name-correction question, the ANSI-to-OEM
// conversion of names, the write-back of the program path and the wait cursor.
#pragma once

#include <functional>
#include <string>

namespace zebo::konverter {

// Captions of the converter's boxes, exactly as the user sees them.
inline constexpr const char* titel_fehler = "FEHLER";
inline constexpr const char* titel_mitteilung = "Mitteilung";
inline constexpr const char* titel_kein_speicher = "FEHER";

// Kinds of box: both have a single OK button.
enum meldungs_art : int {
    art_fehler = 0,      // an error, exclamation icon
    art_mitteilung = 1,  // information (the closing message)
};

// A message box. Texts are UTF-8; the return value is the button pressed.
struct meldungen {
    virtual ~meldungen() = default;
    virtual int zeige(const std::string& titel, const std::string& text, int art) = 0;
};

// The name-correction dialog "Var./Auspraegungsnamen-Korrektur": shows a name
// that is too long and returns what the user made of it. The conversion
// enforces the dialog's limits on the answer itself.
struct namens_rueckfrage {
    virtual ~namens_rueckfrage() = default;
    virtual std::string korrigiere(const std::string& vorschlag) = 0;
};

struct umgebung {
    meldungen& meldung;
    // Asked for names that are too long when `anpassung` is 2; without it such
    // names are cut as with `anpassung` 1.
    namens_rueckfrage* rueckfrage = nullptr;
    // Names and labels go into the program in the OEM code page; empty: unchanged.
    std::function<void(std::string&)> ansi_nach_oem;
    // Writes the final program path into the shared block (only on success).
    std::function<void(const std::string&)> ergebnis_schreiben;
    // Wait cursor on (true) and off (false) around the long loops.
    std::function<void(bool)> sanduhr;
    // The progress of a long conversion in percent of the input read; -1
    // when it ends (see fortschritts_melder).
    std::function<void(int)> fortschritt;
};

}  // namespace zebo::konverter
