// The clipboard: text and pictures, shared with every other program of the
// desktop. Text is UTF-8; the callers convert from and to their code pages.
// A picture is a bitmap, a metafile, or both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plattform/geraet.h"

namespace plattform {

// A metafile as its bytes; `format` names the kind ("emf", "wmf").
struct metadatei {
    std::string format;
    std::vector<std::uint8_t> daten;
    bool operator==(const metadatei&) const = default;
};

// What the clipboard holds, in every format that is there.
struct ablage_inhalt {
    std::optional<std::string> text;
    std::optional<bild> raster;
    std::optional<metadatei> meta;
};

// Puts `i` on the clipboard in place of everything that was there.
void ablage_setzen(const ablage_inhalt& i);
void ablage_setze_text(const std::string& utf8);
void ablage_leeren();
bool ablage_hat_text();
bool ablage_hat_bild();  // a bitmap or a metafile
// Text on the clipboard; empty when there is none.
std::string ablage_text();
std::optional<bild> ablage_raster();
// The metafile of that format on the clipboard (nullopt: none).
std::optional<metadatei> ablage_metadatei(const std::string& format);

}  // namespace plattform
