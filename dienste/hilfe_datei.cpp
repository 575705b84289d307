/*
 * Reads and writes text files as lists of lines, and finds sections in help texts that are marked
 * by lines starting with "#" and a number. finde_hilfe_stueck uses ist_abschnitt_kopf to find the
 * lines between two such markers. abschnitt_fehlt_text builds the message for when that search
 * fails.
 */
#include "dienste/hilfe_datei.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace zebo {

std::optional<std::vector<std::string>> lies_textzeilen(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    std::vector<std::string> zeilen;
    std::string::size_type anfang = 0;
    // A final newline does not add an empty last line: "a\nb\n" gives {"a", "b"}, and an empty
    // file gives no lines.
    while (anfang < inhalt.size()) {
        auto ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string zeile = inhalt.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(std::move(zeile));
        anfang = ende + 1;
    }
    return zeilen;
}

bool schreibe_textzeilen(const std::string& pfad, const std::vector<std::string>& zeilen) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    if (!aus) return false;
    for (const auto& z : zeilen) {
        // Trailing blanks are dropped, and every line ends with CRLF; a line of blanks only
        // becomes an empty line.
        const auto letztes = z.find_last_not_of(' ');
        if (letztes != std::string::npos) aus.write(z.data(), static_cast<std::streamsize>(letztes + 1));
        aus.write("\r\n", 2);
    }
    aus.close();
    // Checking the stream after close also catches a write that failed while flushing.
    return static_cast<bool>(aus);
}

bool ist_abschnitt_kopf(const std::string& zeile, int n) {
    if (zeile.size() < 2 || zeile[0] != '#') return false;
    std::size_t i = 1;
    long wert = 0;
    // At most nine digits are read (i < 10), so wert fits a long; a tenth digit makes the next
    // check reject the line. "#12 Text" is header 12, while "#" followed by no digit is no header.
    while (i < zeile.size() && std::isdigit(static_cast<unsigned char>(zeile[i])) && i < 10) {
        wert = wert * 10 + (zeile[i] - '0');
        ++i;
    }
    if (i == 1) return false;
    if (i < zeile.size() && std::isdigit(static_cast<unsigned char>(zeile[i]))) return false;
    return wert == n;
}

std::optional<hilfe_stueck> finde_hilfe_stueck(const std::vector<std::string>& zeilen, int erster,
                                               int zweiter) {
    // Only the first max_hilfe_zeilen lines are searched, and the end index is exclusive.
    const int grenze = std::min<int>(static_cast<int>(zeilen.size()), max_hilfe_zeilen);
    int anfang = -1;
    // The first header with the number `erster` wins, and the second marker is searched only after
    // it.
    for (int i = 0; i < grenze && anfang < 0; ++i)
        if (ist_abschnitt_kopf(zeilen[i], erster)) anfang = i;
    if (anfang < 0) return std::nullopt;
    for (int i = anfang + 1; i < grenze; ++i)
        if (ist_abschnitt_kopf(zeilen[i], zweiter)) return hilfe_stueck{anfang, i};
    // With hilfe_dateiende as the second marker, a missing end marker lets the section run to the
    // search limit.
    if (zweiter == hilfe_dateiende) return hilfe_stueck{anfang, grenze};
    return std::nullopt;
}

std::string abschnitt_fehlt_text(const std::string& pfad, int erster, int zweiter) {
    return "Laden Sie die Datei \n\n" + pfad +
           "\n\nund schauen Sie nach dem Text zwischen\nden Marken\n\n        #" +
           std::to_string(erster) + "  und  #" + std::to_string(zweiter);
}

}  // namespace zebo
