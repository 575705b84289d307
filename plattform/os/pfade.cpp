// Paths: case-insensitive resolution, the current folder, file search with wildcards.
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "plattform/os.h"
#include "zeichensatz/ascii.h"

namespace plattform {
namespace {

using zebo::gleich_ohne_gross_klein;
using zebo::klein;

// Splits on both '/' and '\' and drops empty pieces: "a//b\c/" gives {"a","b","c"}, and "/x" gives
// {"x"}, so a leading slash is lost.
std::vector<std::string> komponenten(const std::string& pfad) {
    std::vector<std::string> teile;
    std::string teil;
    for (char c : pfad) {
        if (c == '/' || c == '\\') {
            if (!teil.empty()) teile.push_back(teil);
            teil.clear();
        } else {
            teil += c;
        }
    }
    if (!teil.empty()) teile.push_back(teil);
    return teile;
}

// Adds no second '/' when the folder already ends in one; an empty folder gives the name alone.
std::string verbinde(const std::string& ordner, const std::string& name) {
    if (ordner.empty()) return name;
    return ordner.back() == '/' ? ordner + name : ordner + "/" + name;
}

bool existiert(const std::string& pfad) {
    struct stat st {};
    // lstat does not follow links, so a link whose target is gone still counts as an exact match.
    return lstat(pfad.c_str(), &st) == 0;
}

std::vector<std::string> eintraege(const std::string& ordner) {
    std::vector<std::string> namen;
    // An empty folder means "."; a folder that cannot be opened yields no names, so the component
    // is kept as written.
    DIR* d = opendir(ordner.empty() ? "." : ordner.c_str());
    if (!d) return namen;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") namen.push_back(n);
    }
    closedir(d);
    return namen;
}

// Case-insensitive order first, exact order among names that differ only in case.
bool vor(const std::string& a, const std::string& b) {
    // Names equal apart from case are ordered bytewise: "Abc" comes before "abc", because ASCII
    // capitals sort first.
    auto ka = klein(a), kb = klein(b);
    return ka != kb ? ka < kb : a < b;
}

// The component as it exists in `ordner`: exact first, then ignoring case
// (the first in sorted order when several differ only in case).
std::string finde_komponente(const std::string& ordner, const std::string& name) {
    // "." and ".." are passed through without looking them up.
    if (name == "." || name == ".." || existiert(verbinde(ordner, name))) return name;
    auto namen = eintraege(ordner);
    // readdir has no fixed order, so the list is sorted to make the choice among case variants
    // repeatable.
    std::sort(namen.begin(), namen.end(), vor);
    for (const auto& n : namen)
        if (gleich_ohne_gross_klein(n, name)) return n;
    return name;
}

// The classic search patterns: only "*" and "?" are wild; "*.*" also takes names without a dot.
std::string als_fnmatch(const std::string& muster) {
    std::string r;
    // The pattern is lowercased and '[', ']' and '\' are escaped so fnmatch takes them literally.
    // passt lowercases the name as well, which makes the match ignore case.
    for (char c : klein(muster)) {
        if (c == '[' || c == ']' || c == '\\') r += '\\';
        r += c;
    }
    return r;
}

bool passt(const std::string& muster, const std::string& name) {
    std::string n = klein(name);
    if (fnmatch(als_fnmatch(muster).c_str(), n.c_str(), 0) == 0) return true;
    // A pattern ending in ".*" is tried again without it: "*.*" becomes "*" and so matches
    // "README".
    if (muster.size() >= 2 && muster.compare(muster.size() - 2, 2, ".*") == 0)
        return fnmatch(als_fnmatch(muster.substr(0, muster.size() - 2)).c_str(), n.c_str(), 0) == 0;
    return false;
}

}  // namespace

std::string finde_pfad(const std::string& basis, const std::string& relativ) {
    std::string pfad = basis;
    // Each component is looked up under the path built so far, so a corrected spelling is used for
    // the next step. With basis "/d", relativ "zebo_rsc/noname.rsc" and a folder "/d/ZEBO_RSC",
    // the next lookup runs inside "/d/ZEBO_RSC".
    for (const auto& teil : komponenten(relativ)) pfad = verbinde(pfad, finde_komponente(pfad, teil));
    return pfad;
}

std::string aktuelles_verzeichnis() {
    std::vector<char> puffer(4096);
    // The buffer doubles while getcwd reports ERANGE; any other error gives ".".
    while (!getcwd(puffer.data(), puffer.size())) {
        if (errno != ERANGE) return ".";
        puffer.resize(puffer.size() * 2);
    }
    return puffer.data();
}

bool datei_existiert(const std::string& pfad) {
    struct stat st {};
    return stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ist_verzeichnis(const std::string& pfad) {
    struct stat st {};
    return stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> suche_dateien(const std::string& ordner, const std::string& muster) {
    std::vector<std::string> treffer;
    for (const auto& n : eintraege(ordner))
        if (passt(muster, n) && !ist_verzeichnis(verbinde(ordner, n))) treffer.push_back(n);
    std::sort(treffer.begin(), treffer.end(), vor);
    return treffer;
}

}  // namespace plattform
