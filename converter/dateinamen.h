// Names derived from a chosen file: the program name, the sister files of a
// path (`mit_endung`) and the final program name for the shared block. The
// extension is always found at the last "." of the last path component, so
// a folder with a "." in its name stays intact.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zebo::konverter {

// A chosen path does not fit the shared block or a path field.
inline constexpr const char* text_name_zu_lang = "Der Dateiname ist zu lang (mehr als 255 Zeichen)";

// The path without its extension (cut before the last "." of the last
// component); a path without such a "." is returned whole.
std::string ohne_endung(const std::string& pfad);

// The program name for a chosen file: its extension replaced by ".zeb".
// nullopt when the result would not fit a path field.
std::optional<std::string> programm_name(const std::string& gewaehlt);

// The sister file with extension `endung`: the path cut after the last "."
// of its last component and `endung` appended; a path without such a "."
// gets `endung` appended with no separator.
std::string mit_endung(const std::string& pfad, std::string_view endung);

// The program name as the closing message shows it: without extension, ".ZEB".
std::string endgueltiger_name(const std::string& programmdatei);

// What goes into the shared block: the final name, but in the letter case the
// program actually has on disk, so that a case-sensitive file system finds it.
std::string block_inhalt(const std::string& programmdatei);

// True when writing `ausgabe` would overwrite `eingabe`: the same file
// (links included), or names that differ only in letter case, which a
// case-insensitive look-up would take for the same file.
bool ueberschreibt(const std::string& ausgabe, const std::string& eingabe);

}  // namespace zebo::konverter
