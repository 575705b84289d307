// The workbench's resources: menus, accelerator tables, dialog templates,
// the string table (status-bar hints) and bitmaps, keyed by their ids.
#pragma once

#include <string>
#include <vector>

#include "plattform/geraet.h"
#include "plattform/vorlagen.h"

namespace zebo::res {

// Menu resource 1 (the frame's menu).
const plattform::menue_vorlage& menue(int id);
// Accelerator table 11.
const plattform::beschleuniger_tabelle& beschleuniger(int id);
// Dialog templates by dialog id; nullptr when there is none.
const plattform::dialog_vorlage* dialog(int id);
// String table: the status-bar hint for a command id; empty when none.
std::string text(int id);
std::vector<int> text_ids();
// Bitmaps: 14 (icon), 232..239 (arrangement buttons), 250 (the frame's picture).
const plattform::bild& bitmap(int id);

}  // namespace zebo::res
