// "Zeichensatz auswählen": the editor font through the platform's font dialog.
#pragma once

namespace zebo::editieren {

void waehle_schrift(int id);

}  // namespace zebo::editieren
