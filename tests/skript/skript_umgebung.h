// The set-up of the zebo --skript tests: a fresh copy of the delivered base
// folder with the stand-in engine, and the built program run on a script.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/gemeinsam/programm_lauf.h"

namespace zebo::test {

namespace fs = std::filesystem;

class SkriptUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        basis_ = fs::temp_directory_path() /
                 ("zebo_skript_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(basis_);
        fs::copy(fs::path(ZEBO_QUELLEN) / "resources" / "basis", basis_, fs::copy_options::recursive);
        fs::copy_file(ZEBO_ERSATZ_ENGINE, basis_ / "ZEBO_RSC" / "QZEBOG.EXE", fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(basis_); }

    void schreibe(const std::string& relativ, const std::string& bytes) const {
        std::ofstream(basis_ / relativ, std::ios::binary) << bytes;
    }
    std::string lies(const std::string& relativ) const { return lies_ganz(basis_ / relativ); }

    // Writes the script and runs zebo --skript on it in the base folder.
    programm_lauf fuehre_aus(const std::string& skript) const {
        const fs::path datei = basis_ / "probe.zsk";
        std::ofstream(datei, std::ios::binary) << skript;
        return starte_programm(ZEBO_PROGRAMM, {"--skript", datei.string(), "--basis", basis_.string()});
    }

    fs::path basis_;
};

}  // namespace zebo::test
