/*
 * Stretches a text line to a margin by putting blanks into its gaps, and keeps the side the next
 * line is stretched from in the format settings, turned on every call, so that alternating lines
 * spread their blanks differently.
 */
#include "editing/dehnen.h"

#include "editing/format_werte.h"

namespace zebo::editieren {

namespace {

// A gap is a blank whose next character is not a blank; the caller keeps k + 1 inside the string.
bool ist_luecke(const std::string& t, std::size_t k) { return t[k] == ' ' && t[k + 1] != ' '; }

// One pass; returns how many blanks it put in (at most `fehlt`).
int ein_durchgang(std::string& t, int fehlt, bool von_rechts) {
    int gesetzt = 0;
    if (!von_rechts) {
        for (std::size_t k = 0; k + 1 < t.size() && gesetzt < fehlt; ++k)
            if (ist_luecke(t, k)) {
                t.insert(k, 1, ' ');
                ++gesetzt;
                k += 2;  // on past the widened gap
            }
        return gesetzt;
    }
    // The scan runs downward, so a blank inserted at k leaves the columns still to be checked
    // below k where they were.
    for (std::size_t k = t.size() - 2; k >= 2 && gesetzt < fehlt; --k)
        if (ist_luecke(t, k)) {
            t.insert(k, 1, ' ');
            ++gesetzt;
        }
    return gesetzt;
}

}  // namespace

std::string gedehnt(std::string text, int rand, bool von_rechts) {
    const auto ende = text.find_last_not_of(' ');
    // An all-blank line becomes empty here.
    text.resize(ende == std::string::npos ? 0 : ende + 1);
    int fehlt = rand - static_cast<int>(text.size());
    // Lines under three characters are returned as they are.
    while (fehlt > 0 && text.size() >= 3) {
        const int gesetzt = ein_durchgang(text, fehlt, von_rechts);
        // With no gap left the line is returned shorter than rand.
        if (gesetzt == 0) break;
        fehlt -= gesetzt;
    }
    return text;
}

bool naechste_dehn_seite() {
    bool& seite = format_werte().dehnen_von_rechts;
    // The old side is returned and the stored one flipped.
    const bool jetzt = seite;
    seite = !seite;
    return jetzt;
}

}  // namespace zebo::editieren
