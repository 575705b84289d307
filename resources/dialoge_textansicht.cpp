// Dialog templates of the text view.
#include "resources/befehle.h"
#include "resources/dialog_bausteine.h"

namespace zebo::res {

std::vector<dialog_vorlage> dialoge_textansicht() {
    return {};
}

}  // namespace zebo::res
