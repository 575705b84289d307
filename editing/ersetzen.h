// Replace (command 162): the run over the range, the question before each
// replacement (dialog 680), the replacement itself and the end messages.
#pragma once

#include <cstdint>

namespace zebo::editieren {

enum class ersetz_ende { fertig, abgebrochen, angehalten };

struct ersetz_lauf {
    int funde = 0;
    int ersetzt = 0;
    ersetz_ende ende = ersetz_ende::fertig;
};

// Replaces from line `zeile`, column `ab`, of window id to the state's last
// search line, asking before each replacement unless the state says not to.
// No end messages: the callers (the window's command, the runs over files) give their own.
ersetz_lauf ersetze_bereich(int id, std::int64_t zeile, std::int32_t ab);

// An empty replace word deletes what is found: true when there is a word or the user wants that.
bool leeres_ersetzwort_ok();

// Command 162 in the active window id.
bool ersetzen(int id);
// "Wiederhole" after a replace was halted: the run goes on from the cursor.
bool ersetze_weiter(int id);

}  // namespace zebo::editieren
