// Runs a program on the Qt backend without its caller seeing Qt: the
// application object with the German translations, the backend installed,
// `programm` run, and the windows gone before the application object.
#pragma once

#include <functional>

namespace plattform::qt {

int fuehre_mit_qt_aus(int argc, char** argv, const std::function<int()>& programm);

}  // namespace plattform::qt
