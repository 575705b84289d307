// Helpers of the converter tests: a recording message box, the code-page
// conversion of the letters the fixtures use, and a temporary working folder
// that the conversions run in (so that the relative file names in the
// expected programs hold).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "converter/schnittstellen.h"

namespace konverter_test {

struct box {
    std::string titel, text;
    int art;
};

struct aufzeichnung : zebo::konverter::meldungen {
    std::vector<box> boxen;
    int zeige(const std::string& titel, const std::string& text, int art) override {
        boxen.push_back({titel, text, art});
        return 1;
    }
};

// Code page 1252 to 850 for the German letters of the fixtures; other bytes stay.
inline void ansi_nach_oem(std::string& text) {
    for (char& c : text) {
        switch (static_cast<unsigned char>(c)) {
            case 0xE4: c = '\x84'; break;  // ä
            case 0xF6: c = '\x94'; break;  // ö
            case 0xFC: c = '\x81'; break;  // ü
            case 0xC4: c = '\x8E'; break;  // Ä
            case 0xD6: c = '\x99'; break;  // Ö
            case 0xDC: c = '\x9A'; break;  // Ü
            case 0xDF: c = '\xE1'; break;  // ß
            default: break;
        }
    }
}

inline std::filesystem::path daten_ordner() {
    return std::filesystem::path(ZEBO_QUELLEN) / "tests" / "converter" / "daten";
}

inline std::string lies(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

inline void schreibe(const std::filesystem::path& pfad, const std::string& inhalt) {
    std::ofstream aus(pfad, std::ios::binary);
    aus << inhalt;
}

inline bool endet_mit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// A fresh temporary folder as the current directory for the life of the object.
class arbeitsordner {
public:
    arbeitsordner() : vorher_(std::filesystem::current_path()) {
        std::string muster = (std::filesystem::temp_directory_path() / "konv_testXXXXXX").string();
        ordner_ = mkdtemp(muster.data());
        std::filesystem::current_path(ordner_);
    }
    ~arbeitsordner() {
        std::filesystem::current_path(vorher_);
        std::error_code fehler;
        std::filesystem::remove_all(ordner_, fehler);
    }
    // Copies a fixture into the folder, under its own name or `als`.
    void hole(const std::string& name, const std::string& als = "") const {
        std::filesystem::copy_file(daten_ordner() / name, ordner_ / (als.empty() ? name : als));
    }
    const std::filesystem::path& pfad() const { return ordner_; }

private:
    std::filesystem::path vorher_;
    std::filesystem::path ordner_;
};

// The surroundings of a conversion, with everything recorded.
struct testumgebung {
    aufzeichnung meldungen;
    std::vector<box>& boxen = meldungen.boxen;
    std::vector<std::string> block;
    std::vector<bool> sanduhr;
    zebo::konverter::umgebung u{meldungen, nullptr, ansi_nach_oem,
                                [this](const std::string& p) { block.push_back(p); },
                                [this](bool an) { sanduhr.push_back(an); }};
};

}  // namespace konverter_test
