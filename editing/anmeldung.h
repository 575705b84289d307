// The editing operations' record in the plug-in registry.
#pragma once

namespace zebo {

// Registers the mark, block and clipboard commands, the Ctrl/Alt and Shift
// clicks, Escape and the painting of the marks.
void editieren_anmelden();

// Registers the line commands, word wrap, formatting, page breaks, tabs, the
// code-page conversion, the editor font and the drawing of table frames.
void formatieren_anmelden();

}  // namespace zebo
