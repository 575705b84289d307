// The lines a graph is found and read in: the lines of a text window, or the
// lines kept from a graph file. A line is its text up to its last used
// character; lines beyond the last one do not exist.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zebo::grafik {

class zeilen_quelle {
public:
    virtual ~zeilen_quelle() = default;
    virtual std::int64_t letzte_zeile() const = 0;  // -1 for no lines
    virtual std::string_view zeile(std::int64_t i) const = 0;
};

// Lines held as strings (a graph file, a test).
class zeilen_tabelle final : public zeilen_quelle {
public:
    zeilen_tabelle() = default;
    explicit zeilen_tabelle(std::vector<std::string> z) : zeilen_(std::move(z)) {}
    std::int64_t letzte_zeile() const override { return static_cast<std::int64_t>(zeilen_.size()) - 1; }
    std::string_view zeile(std::int64_t i) const override { return zeilen_[static_cast<std::size_t>(i)]; }
    std::vector<std::string>& zeilen() { return zeilen_; }

private:
    std::vector<std::string> zeilen_;
};

// Lines reached through a function (the lines of a text window).
class zeilen_sicht final : public zeilen_quelle {
public:
    zeilen_sicht(std::int64_t letzte, std::function<std::string_view(std::int64_t)> zeile)
        : letzte_(letzte), zeile_(std::move(zeile)) {}
    std::int64_t letzte_zeile() const override { return letzte_; }
    std::string_view zeile(std::int64_t i) const override { return zeile_(i); }

private:
    std::int64_t letzte_;
    std::function<std::string_view(std::int64_t)> zeile_;
};

// Splits file bytes into lines: LF ends a line, a CR before it is dropped.
std::vector<std::string> zerlege_in_zeilen(std::string_view text);

}  // namespace zebo::grafik
