// The clipboard's free functions: the backend answers them.
#include "plattform/ablage.h"

#include "plattform/backend.h"

namespace plattform {

// Passes the whole content in one call, so the backend receives text, image and metafile together
// rather than piece by piece.
void ablage_setzen(const ablage_inhalt& i) { backend().ablage_setzen(i); }

// The content carries only the text: all other fields keep their default values, and the backend
// receives them that way.
void ablage_setze_text(const std::string& utf8) {
    ablage_inhalt i;
    i.text = utf8;
    backend().ablage_setzen(i);
}

// Clearing is a set call with a default-constructed content, not a separate backend operation.
void ablage_leeren() { backend().ablage_setzen(ablage_inhalt{}); }
bool ablage_hat_text() { return backend().ablage_hat_text(); }
bool ablage_hat_bild() { return backend().ablage_hat_bild(); }
// When there is no text, an empty string is returned. Callers who must tell "no text" from "empty
// text" ask ablage_hat_text first.
std::string ablage_text() { return backend().ablage_text().value_or(std::string()); }
std::optional<bild> ablage_raster() { return backend().ablage_raster(); }
std::optional<metadatei> ablage_metadatei(const std::string& format) { return backend().ablage_metadatei(format); }

}  // namespace plattform
