// Message boxes: QMessageBox with the platform's German button labels.
#pragma once

#include <functional>
#include <string>

#include "plattform/plattform.h"

class QWidget;

namespace plattform::qt {

// Tests answer boxes through this hook instead of showing them; an empty
// function shows real boxes again.
using box_antwort_hook =
    std::function<int(hwnd besitzer, const std::string& text, const std::string& titel, unsigned art)>;
void setze_box_antwort_hook(box_antwort_hook hook);

// Shows the box modal over `eltern`; returns ID_OK, ID_JA, ID_NEIN or ID_ABBRECHEN.
int zeige_box(QWidget* eltern, hwnd besitzer, const std::string& text, const std::string& titel,
              unsigned art);

}  // namespace plattform::qt
