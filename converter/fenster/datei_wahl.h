// The file choice of the settings dialogs: the platform's open dialog with
// the converter's four filters, and how a chosen name is shown.
#pragma once

#include <string>

#include "plattform/plattform.h"

namespace zebo::zebosps {

// The chosen path; empty when the dialog was cancelled.
std::string waehle_datei(plattform::hwnd besitzer, const std::string& titel);

// At most the first 40 characters of a path, as the name fields show it.
std::string name_anzeige(const std::string& pfad);

}  // namespace zebo::zebosps
