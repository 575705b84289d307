// Dialog templates of the file commands.
#include "resources/befehle.h"
#include "resources/dialog_bausteine.h"

namespace zebo::res {

std::vector<dialog_vorlage> dialoge_datei() {
    return {};
}

}  // namespace zebo::res
