// The resources of zebosps, a program of its own: the menu "HauptMenu", the
// dialog templates 100, 200, 300, 400 and 900, and the icon (bitmap 14).
#pragma once

#include "plattform/geraet.h"
#include "plattform/vorlagen.h"

namespace zebo::zebosps {

const plattform::menue_vorlage& hauptmenue();
// nullptr when there is no template of that id.
const plattform::dialog_vorlage* vorlage(int id);
// nullptr when there is no bitmap of that id.
const plattform::bild* bitmap(int id);

}  // namespace zebo::zebosps
