// Test helpers shared by the subsystems' tests: text files as lines with CR LF,
// and whole files as their bytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zebo::test {

// Writes the lines with CR LF, creating the folder when needed. Bytes are
// written as they are (OEM texts use their code-page bytes).
inline void schreibe_zeilen(const std::filesystem::path& pfad, const std::vector<std::string>& zeilen) {
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream aus(pfad, std::ios::binary);
    for (const auto& z : zeilen) aus << z << "\r\n";
}

// Reads the lines, each without its CR LF (or LF).
inline std::vector<std::string> lies_zeilen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::vector<std::string> zeilen;
    std::string z;
    while (std::getline(ein, z)) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(z);
    }
    return zeilen;
}

// The whole file as bytes; empty when it cannot be read.
inline std::string lies_ganz(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

}  // namespace zebo::test
