// Starting outside programs without a shell.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "plattform/os.h"
#include "zeichensatz/ascii.h"

extern char** environ;

namespace plattform {
namespace {

bool ist_ausfuehrbar(const std::string& pfad) {
    struct stat st {};
    return stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(pfad.c_str(), X_OK) == 0;
}

// The names the classic platform would accept: as given, and without ".exe".
std::vector<std::string> namens_kandidaten(const std::string& programm) {
    std::vector<std::string> k{programm};
    constexpr std::string_view exe = ".exe";
    if (programm.size() > exe.size() && zebo::endet_ohne_gross_klein(programm, exe))
        k.push_back(programm.substr(0, programm.size() - exe.size()));
    return k;
}

std::string finde_programm(const std::string& programm, const std::string& ordner) {
    for (const auto& name : namens_kandidaten(programm)) {
        std::string pfad = !name.empty() && name[0] == '/'
                               ? name
                               : finde_pfad(ordner.empty() ? aktuelles_verzeichnis() : ordner, name);
        if (ist_ausfuehrbar(pfad)) return pfad;
    }
    return {};
}

// Nobody waits for the programs we start; a waiting thread reaps each so that
// no zombies pile up. Only our own children are reaped, never another's.
void raeume_auf_wenn_fertig(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

long starte_prozess(const std::string& programm, const std::vector<std::string>& argumente, const std::string& ordner) {
    std::string pfad = finde_programm(programm, ordner);
    if (pfad.empty()) return 0;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(pfad.c_str()));
    for (const auto& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    if (!ordner.empty()) posix_spawn_file_actions_addchdir_np(&aktionen, ordner.c_str());
    pid_t pid = 0;
    int fehler = posix_spawn(&pid, pfad.c_str(), &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return 0;
    raeume_auf_wenn_fertig(pid);
    return pid;
}

}  // namespace plattform
