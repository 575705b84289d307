// The four ways a graph is written: as a graph file (0), into the
// intermediate file a result window inserts (1), as a graph handed to a text
// window (2), and as a graph file with the rotated loading matrix beside it
// (3). The dialogs belong to the graphics window; the writer asks them
// through `schreib_dialoge`, so that the command line and the tests answer
// them too. Files are written to a temporary name and renamed over the
// target only when every byte and the close succeeded.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "graphics/format/grafik.h"

namespace zebo::grafik {

enum class schreib_art { grafik_datei = 0, einsetzen = 1, pfad_diagramm = 2, mit_ladungsmatrix = 3 };

class schreib_dialoge {
public:
    virtual ~schreib_dialoge() = default;
    // The save dialog with its title; nullopt when the user cancelled.
    virtual std::optional<std::string> dateiname(const std::string& titel) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ja(const std::string& frage) = 0;
    // A message box (UTF-8).
    virtual void meldung(const std::string& text) = 0;
};

using drehung_3d = std::function<std::array<double, 3>(double x, double y, double z)>;

struct schreib_umgebung {
    std::string zwischen_datei;  // the intermediate file of modes 1 and 2
    int zeilen_laenge = 120;
    drehung_3d drehung;          // the current 3D rotation (none: the coordinates as they are)
};

inline constexpr const char* speichern_titel = "Grafik im Zebo-Format speichern";

// 1 when the file was written; 0 when the user cancelled or it could not be
// written (after the message).
int grafik_schreiben(const grafik& g, schreib_art art, const schreib_umgebung& u, schreib_dialoge& d);

// The contents the modes write (OEM, CR LF).
std::string datei_text(const grafik& g, schreib_art art, int zeilen_laenge);
std::string ladungsmatrix_text(const grafik& g, const drehung_3d& drehung);
// "name.grf" for a name without an extension; the loading matrix's name.
std::string mit_grf_endung(const std::string& name);
std::string ladungsmatrix_name(const std::string& grafik_datei);

// Writes `inhalt` to a temporary file beside `pfad` and renames it over `pfad`.
bool schreibe_datei_sicher(const std::string& pfad, const std::string& inhalt);

}  // namespace zebo::grafik
