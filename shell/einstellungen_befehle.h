// The commands of the settings: the dialog "Einstellungen" (204), the
// character mode (48, 49), the window colours (202, 203 in text windows).
#pragma once

namespace zebo {

// Registers the frame's settings commands 204, 48, 49 and 169 and the text
// commands 202 and 203.
void einstellungen_anmelden();

// 204: the settings dialog.
void einstellungs_dialog();

// 48 and 49. From the settings dialog no question is asked.
void schalte_auf_oem(bool aus_dialog = false);
void schalte_auf_ansi(bool aus_dialog = false);
// Check marks of 48 and 49 after the mode in effect.
void zeichen_modus_haken();

// 202 and 203 in text window `id`; 1 when `befehl` is one of them, else 0.
int einstellungs_text_befehl(int id, int befehl);

}  // namespace zebo
