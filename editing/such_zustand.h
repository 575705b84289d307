// The search state: one record for the whole program, kept between commands
// so that "Wiederhole" continues where the last search or a halted replace
// stopped, and the words and settings the search dialog shows next time.
#pragma once

#include <cstdint>
#include <string>

#include "dienste/such_muster.h"
#include "resources/ids_suche.h"

namespace zebo::editieren {

enum class such_ort { fenster = 0, datei = 1, verzeichnis = 2 };

struct SuchZustand {
    such_muster muster;             // the search word (folded when klein_gross) and its matching
    std::string dialog_wort;        // the search word as typed, shown by the dialog
    std::string ersetzwort;
    // The joker fields of the dialog (the error jump resets them, while its own
    // string joker is a byte no one types).
    char dialog_joker_einzel = '?', dialog_joker_kette = '*', dialog_trennzeichen = '|';
    int bereich = IDC_SUCHE_AB_CURSOR;
    bool ohne_rueckfrage = false;
    such_ort wo = such_ort::fenster;

    std::int64_t fund_zeile = -1;   // the match line (the cursor line after a match)
    std::int32_t fund_spalte = -1;  // -1: search from the line start
    std::int32_t fund_laenge = 0;
    std::int64_t letzte_suchzeile = -1;
    std::int64_t start_zeile = 0;
    int fund_zahl = 0;
    int such_fenster = -1;
    bool mehrere_fenster = false;

    bool ersetzen = false;          // the last run was a replace
    bool angehalten = false;        // a replace halted by "nur anhalten" / "Ersetzen dann anhalten"
    bool gueltig = false;           // a word was accepted once ("Wiederhole" has something to repeat)

    // The match drawn in the highlight colours.
    int hell_fenster = -1;
    std::int64_t hell_zeile = -1;
    std::int32_t hell_spalte = -1, hell_laenge = 0;
};

SuchZustand& such_zustand();
void such_zustand_zuruecksetzen();

// Longest search or replace word the dialog takes (the runs of the path
// adjustment take words of any length).
constexpr std::size_t max_suchwort = 79;

}  // namespace zebo::editieren
