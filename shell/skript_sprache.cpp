/*
 * Splits a script line into words and turns a key name like "Strg+Umschalt+F5" into a taste.
 * zerlege separates words at blanks, resolves quotes and their escapes, and ends the line at a "#"
 * outside quotes; errors come back as nullopt with a message in `fehler`. lies_taste strips the
 * modifier prefixes, finds the key itself through grund_taste, and then sets the character the key
 * types to fit the modifiers.
 */
#include "shell/skript_sprache.h"

#include <map>

#include "plattform/plattform.h"

namespace zebo::skript {

namespace {

using namespace plattform;

// Carriage return counts as a blank, so lines with CRLF endings leave no stray "\r" at the end of
// a word.
bool ist_leer(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Upper-cases ASCII letters only; other bytes pass unchanged.
char gross(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string gross(std::string s) {
    for (char& c : s) c = gross(c);
    return s;
}

// Keys that are not a letter or digit, in upper case, German names and English ones.
const std::map<std::string, taste>& benannte_tasten() {
    static const std::map<std::string, taste> t = {
        {"EINGABE", {TASTE_EINGABE, 0, '\r'}}, {"RETURN", {TASTE_EINGABE, 0, '\r'}},
        {"TAB", {TASTE_TAB, 0, '\t'}},          {"RUECK", {TASTE_RUECK, 0, '\b'}},
        {"BACKSPACE", {TASTE_RUECK, 0, '\b'}},  {"ENTF", {TASTE_ENTF, 0, 0}},
        {"DELETE", {TASTE_ENTF, 0, 0}},         {"EINFG", {TASTE_EINFG, 0, 0}},
        {"INSERT", {TASTE_EINFG, 0, 0}},        {"POS1", {TASTE_POS1, 0, 0}},
        {"HOME", {TASTE_POS1, 0, 0}},           {"ENDE", {TASTE_ENDE, 0, 0}},
        {"END", {TASTE_ENDE, 0, 0}},            {"BILDAUF", {TASTE_BILD_HOCH, 0, 0}},
        {"PRIOR", {TASTE_BILD_HOCH, 0, 0}},     {"BILDAB", {TASTE_BILD_RUNTER, 0, 0}},
        {"NEXT", {TASTE_BILD_RUNTER, 0, 0}},    {"HOCH", {TASTE_HOCH, 0, 0}},
        {"UP", {TASTE_HOCH, 0, 0}},             {"RUNTER", {TASTE_RUNTER, 0, 0}},
        {"DOWN", {TASTE_RUNTER, 0, 0}},         {"LINKS", {TASTE_LINKS, 0, 0}},
        {"LEFT", {TASTE_LINKS, 0, 0}},          {"RECHTS", {TASTE_RECHTS, 0, 0}},
        {"RIGHT", {TASTE_RECHTS, 0, 0}},        {"ESC", {TASTE_ESC, 0, 27}},
        {"ESCAPE", {TASTE_ESC, 0, 27}},         {"LEER", {TASTE_LEER, 0, ' '}},
        {"SPACE", {TASTE_LEER, 0, ' '}},
    };
    return t;
}

const std::map<std::string, int>& modifikator_namen() {
    // Looked up after gross, so "strg", "Ctrl" and "CTRL" are all accepted.
    static const std::map<std::string, int> m = {
        {"STRG", MOD_STRG}, {"CTRL", MOD_STRG}, {"ALT", MOD_ALT}, {"UMSCHALT", MOD_SHIFT}, {"SHIFT", MOD_SHIFT}};
    return m;
}

std::optional<taste> grund_taste(const std::string& name) {
    // The upper-case form makes every named key case-insensitive.
    const std::string n = gross(name);
    if (auto it = benannte_tasten().find(n); it != benannte_tasten().end()) return it->second;
    // "F" plus digits only, from 1 to 12: "F5" gives TASTE_F1 + 4 and "F05" does too; "F13", "F0"
    // and "FX" give nullopt, while a lone "F" falls through to the letter case.
    if (n.size() >= 2 && n[0] == 'F') {
        int k = 0;
        for (std::size_t i = 1; i < n.size(); ++i) {
            if (n[i] < '0' || n[i] > '9') return std::nullopt;
            k = k * 10 + (n[i] - '0');
        }
        if (k >= 1 && k <= 12) return taste{TASTE_F1 + k - 1, 0, 0};
        return std::nullopt;
    }
    // The number pad: "Ziffernblock0" .. "Ziffernblock9", "ZiffernblockKomma".
    if (n == "ZIFFERNBLOCKKOMMA") return taste{TASTE_ZIFFERNBLOCK_KOMMA, 0, ','};
    // Thirteen characters, "ZIFFERNBLOCK" plus one digit: "Ziffernblock7" gives
    // TASTE_ZIFFERNBLOCK_0 + 7 and types '7'.
    if (n.size() == 13 && n.rfind("ZIFFERNBLOCK", 0) == 0 && n[12] >= '0' && n[12] <= '9')
        return taste{TASTE_ZIFFERNBLOCK_0 + (n[12] - '0'), 0, n[12]};
    // Uses the name as written, so "a" gets the code 'A' but types 'a'.
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= '0' && c <= '9') return taste{c, 0, c};
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return taste{gross(c), 0, c};
    }
    return std::nullopt;
}

}  // namespace

// A quote may start or end inside a word and joins with it, so ab"c d" gives the single word "abc
// d", and "" gives an empty word.
std::optional<std::vector<std::string>> zerlege(const std::string& zeile, std::string& fehler) {
    std::vector<std::string> worte;
    std::string wort;
    bool im_wort = false, in_anfuehrung = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (in_anfuehrung) {
            if (c == '"') {
                in_anfuehrung = false;
            } else if (c == '\\') {
                // A backslash at the end of the line reads as '\0' and is reported as an unknown
                // escape with no character.
                const char n = i + 1 < zeile.size() ? zeile[++i] : '\0';
                if (n == '"' || n == '\\') wort.push_back(n);
                else if (n == 'n') wort.push_back('\n');
                else {
                    fehler = std::string("unbekannte Escape-Folge \\") + (n ? std::string(1, n) : std::string());
                    return std::nullopt;
                }
            } else {
                wort.push_back(c);
            }
            continue;
        }
        // A "#" ends the line even in the middle of a word: a#b yields "a".
        if (c == '#') break;
        if (ist_leer(c)) {
            if (im_wort) worte.push_back(std::move(wort));
            wort.clear();
            im_wort = false;
            continue;
        }
        im_wort = true;
        if (c == '"') in_anfuehrung = true;
        else wort.push_back(c);
    }
    if (in_anfuehrung) {
        fehler = "Anfuehrungszeichen nicht geschlossen";
        return std::nullopt;
    }
    if (im_wort) worte.push_back(std::move(wort));
    return worte;
}

std::optional<taste> lies_taste(const std::string& name) {
    int mods = 0;
    std::size_t anfang = 0;
    // "Strg+" and the like in front; the key itself may be "+" only as a name.
    for (std::size_t plus = name.find('+'); plus != std::string::npos && plus + 1 < name.size();
         plus = name.find('+', anfang)) {
        const auto it = modifikator_namen().find(gross(name.substr(anfang, plus - anfang)));
        if (it == modifikator_namen().end()) return std::nullopt;
        mods |= it->second;
        anfang = plus + 1;
    }
    auto t = grund_taste(name.substr(anfang));
    if (!t) return std::nullopt;
    t->mods = mods;
    // Ctrl+letter types its control code; Alt+key types nothing; Shift makes
    // a letter upper case.
    if (mods & MOD_ALT) t->zeichen = 0;
    else if ((mods & MOD_STRG) && t->code >= 'A' && t->code <= 'Z') t->zeichen = t->code - 'A' + 1;
    else if (mods & MOD_STRG) t->zeichen = 0;
    else if ((mods & MOD_SHIFT) && t->zeichen >= 'a' && t->zeichen <= 'z') t->zeichen = gross(static_cast<char>(t->zeichen));
    return t;
}

}  // namespace zebo::skript
