// Starts one of the built programs as a user would from a shell, with only
// PATH and HOME in its environment (no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM), and collects its exit status and both outputs.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gemeinsam/zeilen_dateien.h"

namespace zebo::test {

struct programm_lauf {
    int status = -1;  // exit status; 100 + signal when it was killed
    std::string aus, fehler;
};

// A program started and not yet waited for.
struct hintergrund_lauf {
    pid_t pid = 0;
    std::filesystem::path aus, fehler;
};

// Starts `programm` with `argumente` in the current folder; `umgebung` adds
// variables ("NAME=WERT") to PATH and HOME.
inline hintergrund_lauf starte_im_hintergrund(const std::string& programm, const std::vector<std::string>& argumente,
                                              std::vector<std::string> umgebung = {}) {
    namespace fs = std::filesystem;
    static int nummer = 0;
    std::vector<std::string> alle{programm};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (auto& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    umgebung.insert(umgebung.begin(), {"PATH=/usr/bin:/bin", "HOME=/tmp"});
    std::vector<char*> envp;
    for (auto& u : umgebung) envp.push_back(u.data());
    envp.push_back(nullptr);
    const std::string kennung = std::to_string(::getpid()) + "_" + std::to_string(++nummer);
    hintergrund_lauf h;
    h.aus = fs::temp_directory_path() / ("zebo_aus_" + kennung);
    h.fehler = fs::temp_directory_path() / ("zebo_fehler_" + kennung);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, h.aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&aktionen, 2, h.fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&h.pid, argv[0], &aktionen, nullptr, argv.data(), envp.data()) != 0) h.pid = 0;
    posix_spawn_file_actions_destroy(&aktionen);
    return h;
}

// Waits for the program's end and collects its status and outputs.
inline programm_lauf warte_auf(hintergrund_lauf& h) {
    programm_lauf l;
    if (h.pid > 0) {
        int status = 0;
        waitpid(h.pid, &status, 0);
        l.status = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
        h.pid = 0;
    }
    l.aus = lies_ganz(h.aus);
    l.fehler = lies_ganz(h.fehler);
    std::filesystem::remove(h.aus);
    std::filesystem::remove(h.fehler);
    return l;
}

// Runs `programm` to its end (see starte_im_hintergrund).
inline programm_lauf starte_programm(const std::string& programm, const std::vector<std::string>& argumente,
                                     std::vector<std::string> umgebung = {}) {
    hintergrund_lauf h = starte_im_hintergrund(programm, argumente, std::move(umgebung));
    return warte_auf(h);
}

}  // namespace zebo::test
