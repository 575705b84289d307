// Dialog templates of the runs and results.
#include "resources/befehle.h"
#include "resources/dialog_bausteine.h"

namespace zebo::res {

std::vector<dialog_vorlage> dialoge_lauf() {
    return {};
}

}  // namespace zebo::res
