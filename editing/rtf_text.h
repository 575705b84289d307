// Text written as RTF for word processors. The window's bytes are written so
// that the reader shows the characters the window shows, whatever fonts it
// has: ASCII as it is (with "\", "{" and "}" escaped), every other character
// of the window's code page as \'hh where code page 1252 has it and as \uN?
// otherwise (box-drawing characters, letters only the OEM page has). The
// font table names the classic fonts, each fixed-pitch with a monospace
// fallback, and declares them as plain (not symbol) fonts, so that no reader
// maps the text through a symbol character set. The text is set in "Courier
// New" in both modes: the frames no longer need "MS LineDraw"'s OEM codes,
// and readers on Linux find a monospace font for "Courier New" (fontconfig's
// alias) but a proportional one for "MS LineDraw", which breaks the columns.
#pragma once

#include <string>
#include <string_view>

namespace zebo::editieren {

// The header up to and including the opening of the 9-point text group.
std::string rtf_kopf();
// The end of the file: the last paragraph mark and the two groups closed.
inline constexpr std::string_view rtf_ende = "\\par }}";

// Appends the bytes `text` of a window in the given mode as RTF text.
void haenge_rtf_text_an(std::string& aus, std::string_view text, bool ansi);

// One exported line: "\par ", its text, a line feed.
void haenge_rtf_zeile_an(std::string& aus, std::string_view text, bool ansi);

}  // namespace zebo::editieren
