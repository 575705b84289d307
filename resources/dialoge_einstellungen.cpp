// Dialog templates of the settings.
#include "resources/befehle.h"
#include "resources/dialog_bausteine.h"

namespace zebo::res {

std::vector<dialog_vorlage> dialoge_einstellungen() {
    return {};
}

}  // namespace zebo::res
