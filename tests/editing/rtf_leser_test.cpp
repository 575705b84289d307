// An exported OEM text read back by an independent RTF reader (unrtf from
// Debian): the reader must show the characters the window shows, umlauts
// and table frames included. unrtf writes HTML; its entities are decoded
// with its own table (html.conf) and its numeric ones as code points. It
// folds runs of blanks into one, so both sides are compared that way.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/editing/export_umgebung.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::test {
namespace {

using namespace plattform;

constexpr const char* unrtf = "/usr/bin/unrtf";
constexpr const char* unrtf_tabelle = "/usr/share/unrtf/html.conf";

std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return s;
}

// unrtf's own table: a code on one line, its entity on the next (indented).
std::map<std::string, char32_t> entitaeten() {
    std::map<std::string, char32_t> m{{"&nbsp;", U' '}};
    std::ifstream ein(unrtf_tabelle);
    std::string zeile, code;
    while (std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile[0] >= '0' && zeile[0] <= '9') {
            code = zeile;
        } else if (!code.empty() && zeile.size() > 1 && zeile[0] == '\t' && zeile[1] == '&') {
            m.emplace(zeile.substr(1), static_cast<char32_t>(std::stoul(code)));
            code.clear();
        } else {
            code.clear();
        }
    }
    return m;
}

std::string entschluessele(const std::string& html, const std::map<std::string, char32_t>& namen) {
    std::string aus;
    for (std::size_t i = 0; i < html.size();) {
        if (html.compare(i, 4, "<br>") == 0) {
            aus += '\n';
            i += 4;
        } else if (html[i] == '<') {
            i = html.find('>', i) + 1;
        } else if (html[i] == '&') {
            const std::size_t ende = html.find(';', i);
            const std::string e = html.substr(i, ende - i + 1);
            if (e.size() > 3 && e[1] == '#') aus += utf8(static_cast<char32_t>(std::stoul(e.substr(2))));
            else aus += namen.count(e) ? utf8(namen.at(e)) : e;
            i = ende + 1;
        } else if (html[i] == '\n') {
            ++i;
        } else {
            aus += html[i++];
        }
    }
    return aus;
}

std::string ohne_doppelte_blanks(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' || r.empty() || r.back() != ' ') r.push_back(c);
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

std::string lies_mit_unrtf(const std::string& pfad) {
    std::FILE* rohr = ::popen((std::string(unrtf) + " --html '" + pfad + "' 2>/dev/null").c_str(), "r");
    if (!rohr) return {};
    std::string html;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) html.append(puffer, n);
    ::pclose(rohr);
    const std::size_t body = html.find("<body>");
    return body == std::string::npos ? std::string() : html.substr(body);
}

class RtfLeser : public ExportUmgebung {};

TEST_F(RtfLeser, UnrtfZeigtUmlauteUndTabellenrahmenWieDasFenster) {
    if (!std::filesystem::exists(unrtf)) GTEST_SKIP() << "unrtf fehlt (Paket unrtf, scripts/einrichten.sh)";
    const std::vector<std::string> fenster_text{
        "Häufigkeiten für Größe und Gewicht (Prüfung: Müller, Öhler, Übel)",
        "┌──────────┬────────┐",
        "│ Größe    │ Anzahl │",
        "├──────────┼────────┤",
        "│ 1,50 µm  │    12  │",
        "╔═══╗ ░▒▓ ı ¤ §",
        "└──────────┴────────┘",
        "Pfad C:\\PROGS\\{neu}",
    };
    std::vector<std::string> oem_text;
    for (const std::string& z : fenster_text) oem_text.push_back(oem(z));
    const TempOrdner ordner;
    oeffne(oem_text, ordner.datei("t.zeb"));
    waehle_datei(ordner.datei("tabelle"));
    befehl(IDM_RTF_ALLES);
    const std::string gelesen = entschluessele(lies_mit_unrtf(ordner.datei("tabelle.rtf")), entitaeten());
    std::vector<std::string> zeilen = zeilen_von(gelesen);
    ASSERT_GE(zeilen.size(), fenster_text.size() + 1) << gelesen;
    // The first <br> is the one of the first "\par".
    std::vector<std::string> text(zeilen.begin() + 1, zeilen.begin() + 1 + static_cast<long>(fenster_text.size()));
    for (std::string& z : text) z = ohne_doppelte_blanks(z);
    std::vector<std::string> erwartet;
    for (int i = 0; i <= letzte_zeile_von(id); ++i) erwartet.push_back(ohne_doppelte_blanks(oem_nach_utf8(text_von(id, i))));
    EXPECT_EQ(text, erwartet);
}

}  // namespace
}  // namespace zebo::test
