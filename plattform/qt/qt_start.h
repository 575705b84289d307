// Runs a program on the Qt backend without its caller seeing Qt: the
// application object with the German translations, the backend installed,
// `programm` run, and the windows gone before the application object.
#pragma once

#include <functional>

#include "plattform/geraet.h"

namespace plattform::qt {

// Where dialogs find the pictures their templates name by bitmap id.
void setze_bitmap_quelle(std::function<const bild*(int id)> quelle);

int fuehre_mit_qt_aus(int argc, char** argv, const std::function<int()>& programm);

}  // namespace plattform::qt
