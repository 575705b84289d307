// The headless clipboard: one process-wide content, recorded as it is put.
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {

// The current content is replaced whole. Every put, including a clear, is also added to the
// history, so tests see each write in order.
void KopflosBackend::ablage_setzen(const ablage_inhalt& i) {
    z().ablage = i;
    z().ablage_gesetzt.push_back(i);
}

bool KopflosBackend::ablage_hat_text() { return z().ablage.text.has_value(); }
// Counts as an image when either a raster or a metafile is present.
bool KopflosBackend::ablage_hat_bild() { return z().ablage.raster || z().ablage.meta; }
std::optional<std::string> KopflosBackend::ablage_text() { return z().ablage.text; }
std::optional<bild> KopflosBackend::ablage_raster() { return z().ablage.raster; }

std::optional<metadatei> KopflosBackend::ablage_metadatei(const std::string& format) {
    const auto& m = z().ablage.meta;
    // The metafile is given only for an exact, case-sensitive format match; a metafile in any
    // other format reads as absent.
    if (m && m->format == format) return m;
    return std::nullopt;
}

// ------------------------------------------------------------ test queries
const ablage_inhalt& ablage() { return z().ablage; }
const std::vector<ablage_inhalt>& ablage_gesetzt() { return z().ablage_gesetzt; }
// Sets the content without adding to ablage_gesetzt, so tests can tell content from outside apart
// from the program's own writes.
void ablage_von_aussen(const ablage_inhalt& i) { z().ablage = i; }

}  // namespace plattform::kopflos
