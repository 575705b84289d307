// The layer table of the project and the check that keeps the sources to it:
// a file may include headers of its own folder and of the folders its folder
// lists, nothing else. Tests, benchmarks and fuzz targets stand outside the
// layers. ARCHITECTURE.md shows the same table.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace zebo::schichten {

namespace fs = std::filesystem;

using tabelle = std::map<std::string, std::set<std::string>>;

// Folder → the folders it may include from. Bottom up.
inline tabelle projekt_tabelle() {
    const std::set<std::string> unten = {"zeichensatz", "plattform", "resources"};
    std::set<std::string> ueber_textwin = unten;
    ueber_textwin.insert({"dienste", "textwin", "graphics/format"});
    std::set<std::string> shell = ueber_textwin;
    shell.insert({"runs", "editing", "masks", "dataentry", "graphics", "converter/zebo_seite", "plattform/qt",
                  "plattform/kopflos"});
    std::set<std::string> bruecke = ueber_textwin;
    bruecke.insert("converter");
    return {
        {"zeichensatz", {}},
        {"plattform", {"zeichensatz"}},
        {"plattform/kern", {"plattform", "zeichensatz"}},
        {"plattform/os", {"plattform", "zeichensatz"}},
        {"plattform/kopflos", {"plattform", "plattform/kern"}},
        {"plattform/qt", {"plattform", "plattform/kern"}},
        {"resources", {"plattform"}},
        {"dienste", unten},
        {"textwin", {"dienste", "zeichensatz", "plattform", "resources"}},
        {"runs", ueber_textwin},
        {"editing", ueber_textwin},
        {"masks", ueber_textwin},
        {"dataentry", ueber_textwin},
        {"graphics", ueber_textwin},
        {"graphics/format", {"zeichensatz"}},
        {"graphics/zebografik", {"graphics/format", "zeichensatz"}},
        {"converter/zebo_seite", bruecke},
        {"shell", shell},
        {"converter", {"zeichensatz"}},
        {"converter/fenster", {"converter", "zeichensatz", "resources", "plattform"}},
        {"converter/kommandozeile", {"converter", "zeichensatz"}},
        {"converter/programm", {"converter/fenster", "converter/kommandozeile", "plattform/qt"}},
        {"tools/qzebo_ersatz", {"plattform"}},
    };
}

// Folders whose sources are not part of a layer.
inline const std::vector<std::string>& ausserhalb() {
    static const std::vector<std::string> a = {"tests", "bench", "fuzz", "build", ".git"};
    return a;
}

struct verstoss {
    std::string datei;    // relative to the root
    int zeile = 0;
    std::string include;
    std::string grund;
};

// The folder of the table a path belongs to: its longest folder prefix that
// the table names; empty when none does.
inline std::string ordner_von(const tabelle& t, const std::string& relativ) {
    std::string o = fs::path(relativ).parent_path().generic_string();
    while (!o.empty()) {
        if (t.count(o)) return o;
        const auto schnitt = o.rfind('/');
        o = schnitt == std::string::npos ? std::string() : o.substr(0, schnitt);
    }
    return {};
}

inline bool ist_quelle(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".cpp" || e == ".h";
}

inline bool liegt_ausserhalb(const std::string& relativ) {
    const std::string erstes = relativ.substr(0, relativ.find('/'));
    // Every build folder (build, build-fuzz, ...) lies outside, as .gitignore says.
    return std::find(ausserhalb().begin(), ausserhalb().end(), erstes) != ausserhalb().end() ||
           (!erstes.empty() && erstes[0] == '.') || erstes.rfind("build", 0) == 0;
}

// Every "#include" of a project header that leaves its file's layer the
// wrong way, and every source in a folder the table does not know.
inline std::vector<verstoss> pruefe(const fs::path& wurzel, const tabelle& t) {
    static const std::regex include_zeile(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<verstoss> v;
    std::vector<fs::path> dateien;
    for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relativ = fs::relative(it->path(), wurzel).generic_string();
        if (it->is_directory() && liegt_ausserhalb(relativ + "/")) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && ist_quelle(it->path())) dateien.push_back(it->path());
    }
    std::sort(dateien.begin(), dateien.end());
    for (const fs::path& p : dateien) {
        const std::string relativ = fs::relative(p, wurzel).generic_string();
        const std::string von = ordner_von(t, relativ);
        if (von.empty()) {
            v.push_back({relativ, 0, "", "Ordner steht in keiner Schicht"});
            continue;
        }
        std::ifstream ein(p);
        std::string zeile;
        int nummer = 0;
        while (std::getline(ein, zeile)) {
            ++nummer;
            std::smatch m;
            if (!std::regex_search(zeile, m, include_zeile)) continue;
            const std::string ziel = m[1].str();
            // A plain name is a header beside the file.
            if (ziel.find('/') == std::string::npos) continue;
            const std::string nach = ordner_von(t, ziel);
            if (nach.empty() && liegt_ausserhalb(ziel)) {
                v.push_back({relativ, nummer, ziel, "bindet Tests ein"});
                continue;
            }
            if (nach.empty() || nach == von || t.at(von).count(nach)) continue;
            v.push_back({relativ, nummer, ziel, von + " darf " + nach + " nicht einbinden"});
        }
    }
    return v;
}

// Every Qt header included outside the Qt backend (and its own tests): the
// rest of the project, benchmarks included, must stay free of Qt.
inline std::vector<verstoss> qt_ausserhalb_des_backends(const fs::path& wurzel) {
    static const std::regex qt_zeile(R"(^\s*#\s*include\s*<(Q[A-Za-z]+[^>]*)>)");
    const auto erlaubt = [](const std::string& r) {
        return r.rfind("plattform/qt/", 0) == 0 || r.rfind("tests/qt/", 0) == 0 || r.rfind("build", 0) == 0 ||
               r.rfind(".", 0) == 0;
    };
    std::vector<verstoss> v;
    for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relativ = fs::relative(it->path(), wurzel).generic_string();
        if (it->is_directory() && erlaubt(relativ + "/")) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !ist_quelle(it->path())) continue;
        std::ifstream ein(it->path());
        std::string zeile;
        for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
            std::smatch m;
            if (std::regex_search(zeile, m, qt_zeile)) v.push_back({relativ, nummer, m[1].str(), "Qt ausserhalb von plattform/qt"});
        }
    }
    return v;
}

}  // namespace zebo::schichten
