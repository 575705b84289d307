// The resources of zebosps, a program of its own: the menu "HauptMenu" and
// the dialog templates 100, 200, 300, 400 and 900.
#pragma once

#include "plattform/vorlagen.h"

namespace zebo::zebosps {

const plattform::menue_vorlage& hauptmenue();
// nullptr when there is no template of that id.
const plattform::dialog_vorlage* vorlage(int id);

}  // namespace zebo::zebosps
