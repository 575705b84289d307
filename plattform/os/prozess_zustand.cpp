// Whether a started program still runs. The starter's reaping thread waits
// for the child, so this only asks whether the process exists.
#include <signal.h>
#include <sys/types.h>

#include <cerrno>

#include "plattform/os.h"

namespace plattform {

bool prozess_laeuft(long pid) {
    if (pid <= 0) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace plattform
