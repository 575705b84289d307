// zebo's side of the converter bridge (menu items 212 and 213): the shared
// block "ZEBOSPSS", the start of Zebo_sps/Zebosps.exe or Import.exe from the
// base folder, the box "Weiter", and opening the program the converter made.
#pragma once

#include <optional>
#include <string>

namespace zebo {

enum konverter_modus : int { modus_zebosps = 0, modus_import = 1 };

inline constexpr const char* text_weiter = "Weiter";
inline constexpr const char* text_abgebrochen = "Programm \"SPSS bzw. Excel nach Zebo\" wurde abgebrochen";
inline constexpr const char* text_zebosps_fehlt = "Programm \"SPSS und Excel nach Zebo\" nicht gefunden";
inline constexpr const char* text_import_fehlt = "SPSS-Zebo Import-, Export-Programm nicht gefunden";
inline constexpr const char* text_nichts_getan = "Es wurden keine Daten exportiert noch importiert";
inline constexpr const char* text_exportiert = "Zebo-Datei nach SPSS exportiert";
inline constexpr const char* text_rechnen_sie =
    "Rechnen Sie das nachfolgend erscheinende Zebo-Programm\nErst dann stehen die Daten (und Namen) zur Verfügung";
inline constexpr const char* text_ordner_zu_lang =
    "Der Programmordner ist zu lang für den gemeinsamen Speicher\n(höchstens 255 Zeichen)";

// What the block says after the converter: the program to load, or nothing
// (after the box that says why). `start` is what zebo wrote before.
struct rueckmeldung {
    std::optional<std::string> programm;
    const char* meldung = nullptr;  // the box to show when there is no program
};
rueckmeldung werte_block_aus(int modus, const std::optional<std::string>& inhalt, const std::string& start);

// Menu ids 212 and 213.
void konverter_bruecke(int befehl);
// Registers konverter_bruecke for the frame's commands 212 and 213.
void konverter_anmelden();

}  // namespace zebo
