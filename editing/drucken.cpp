#include "editing/drucken.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "editing/bereich_gliederung.h"
#include "editing/pruefungen.h"
#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/markierungen.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

namespace {

using namespace plattform;

constexpr int leere_kopfzeilen = 4;  // the first line positions of a page stay empty
constexpr int punkte_je_zoll = 72;

const char* const schrift_hinweis_oem =
    "Verwenden Sie nach Möglichkeit zum Ausdrucken+die Schrift+   \"MS LineDraw\" (ersatzweise \"Courier "
    "New\")+mit einer Shrifthöhe von ca. 8 bis 10+Wenn \"MS LineDraw\" auf Ihrem Rechner nicht vorhanden ist+dann "
    "Klick auf den Hilfe-Knopf";
const char* const schrift_hinweis_ansi =
    "Verwenden Sie nach Möglichkeit zum Ausdrucken\ndie Schrift \"Courier New\"\nmit einer Shrifthöhe von ca. 8 "
    "bis 12\n\nSie können auch Farben verwenden";
const char* const zu_wenig_zeilen =
    "Die gewählte Schrift ist zu gross für eine Seite des Druckers\nAuf eine Seite passt keine einzige Zeile\n\n"
    "Drucken abgebrochen";
const char* const kein_drucker = "Der Druck kann nicht begonnen werden\nDrucker bzw. Datei nicht verfügbar";

struct druck_bereich {
    int fenster = -1;
    std::int32_t von = 0, bis = -1;
    bool block = false;
};

std::optional<druck_bereich> bereich_fuer(int id, int befehl) {
    if (befehl == IDM_DRUCKE_ALLES) return druck_bereich{id, 0, letzte_zeile_von(id), false};
    const block_marke b = markierungen().block;
    if (!markierung_pruefen(gueltig(b), name_block)) return std::nullopt;
    if (!anderes_fenster_fragen(b.fenster, id, name_block)) return std::nullopt;
    return druck_bereich{b.fenster, b.anfang, b.ende, true};
}

// The questions about graphs and pictures; false when one was cancelled.
// Either answer prints without them for now.
bool frage_nach_einschueben(const druck_bereich& b, const bereich_gliederung& g) {
    if (g.hat_grafik) {
        const std::string wer = b.block ? "Der auszudruckende Block enthält" : "Die Datei enthält";
        if (task_frage_mit_abbruch(wer + " Grafiken (Metafiles)\n\nSollen diese Grafiken auch ausgedruckt werden ?") ==
            ID_ABBRECHEN)
            return false;
    }
    if (g.hat_bild &&
        task_frage_mit_abbruch("Die Datei enthält Bilder (Bitmaps)\n\nSollen diese auch ausgedruckt werden ?") ==
            ID_ABBRECHEN)
        return false;
    return true;
}

// The font hint, the font dialog on the printer's fonts and the confirmation.
std::optional<schrift_dialog_wahl> waehle_schrift(hwnd besitzer, bool ansi) {
    if (ansi) {
        warnung(schrift_hinweis_ansi);
    } else if (auswahl_box(schrift_hinweis_oem, "OK", "Hilfe", "") == 2) {
        zeige_hilfe("GRAFHELP.HLP", 11, 12, 2);
    }
    schrift_dialog_wahl s;
    s.name = ansi ? "Courier New" : "MS LineDraw";
    s.punkte = ansi ? 10 : 9;
    s.nur_feste_breite = true;
    if (!schrift_dialog(besitzer, s)) return std::nullopt;
    const std::string frage_text = "gewählter Zeichensatz=" + s.name + "\nZeichenhöhe=" + std::to_string(s.punkte) +
                                   "\n\nAlles richtig ?";
    if (frage(frage_text) != ID_JA) return std::nullopt;
    return s;
}

// The lines that go on paper, in order.
std::vector<std::int32_t> druck_zeilen(const bereich_gliederung& g) {
    std::vector<std::int32_t> z;
    for (const bereich_stueck& s : g.stuecke)
        for (std::int32_t i = s.von; s.art == stueck_art::text && i <= s.bis; ++i) z.push_back(i);
    return z;
}

struct seiten_mass {
    int links = 0;           // the left margin
    int zeilen_hoehe = 1;    // character height + external leading
    int zeilen_je_seite = 0;
};

class druck_auftrag {
public:
    druck_auftrag(Geraet& g, const schrift_dialog_wahl& s, bool ansi) : geraet_(g), ansi_(ansi) {
        const geraete_masse m = g.abmessungen();
        schrift_.name = s.name;
        schrift_.hoehe = std::max(1, s.punkte * m.dpi_y / punkte_je_zoll);
        schrift_.gewicht = s.gewicht;
        schrift_.fest = s.nur_feste_breite;
        g.setze_schrift(schrift_);
        const schrift_masse f = g.masse();
        mass_.links = m.breite / 10;
        mass_.zeilen_hoehe = std::max(1, f.hoehe + f.externer_abstand);
        mass_.zeilen_je_seite = m.hoehe / mass_.zeilen_hoehe - leere_kopfzeilen;
    }
    const seiten_mass& mass() const { return mass_; }

    // One page; false when the user stopped the job meanwhile.
    bool drucke_seite(int id, const std::vector<std::int32_t>& zeilen, std::size_t erste) {
        geraet_.seite_anfang();
        geraet_.setze_schrift(schrift_);
        geraet_.setze_textfarbe(farbe{0, 0, 0});
        const std::size_t ende = std::min(zeilen.size(), erste + static_cast<std::size_t>(mass_.zeilen_je_seite));
        for (std::size_t k = erste; k < ende; ++k) {
            if (druck_abgebrochen()) return false;
            std::string text = zeile_als_text(id, zeilen[k]);
            text.erase(text.find_last_not_of(' ') + 1);
            if (text.empty()) continue;
            const int y = (leere_kopfzeilen + static_cast<int>(k - erste)) * mass_.zeilen_hoehe;
            geraet_.text_aus(mass_.links, y, text_nach_utf8(text, ansi_));
        }
        geraet_.seite_ende();
        return !druck_abgebrochen();
    }

private:
    Geraet& geraet_;
    bool ansi_;
    schrift_wahl schrift_;
    seiten_mass mass_;
};

// Frame disabled and the abort dialog open for the life of the job.
class abbruch_klammer {
public:
    abbruch_klammer() { oeffne_druck_abbruch(rahmen_fenster(), "Zebo-Druck", "Drucken läuft ..."); }
    ~abbruch_klammer() { schliesse_druck_abbruch(); }
    abbruch_klammer(const abbruch_klammer&) = delete;
    abbruch_klammer& operator=(const abbruch_klammer&) = delete;
};

void drucke(int id, int befehl) {
    const auto b = bereich_fuer(id, befehl);
    if (!b || !bereich_hat_text(b->fenster, b->von, b->bis)) return;
    const bereich_gliederung g = gliedere_bereich(b->fenster, b->von, b->bis);
    if (!frage_nach_einschueben(*b, g)) return;
    const hwnd besitzer = tabelle().slots[id].fenster_hwnd;
    druck_wahl wahl;
    wahl.seiten_waehlbar = false;
    if (!druck_dialog(besitzer, wahl)) return;
    const auto schrift = waehle_schrift(besitzer, einstellungen().ansi_modus);
    if (!schrift) return;
    drucke_bereich(b->fenster, b->von, b->bis, wahl, *schrift);
}

}  // namespace

bool drucke_bereich(int id, std::int32_t von, std::int32_t bis, const druck_wahl& wahl,
                    const schrift_dialog_wahl& schrift) {
    const std::vector<std::int32_t> zeilen = druck_zeilen(gliedere_bereich(id, von, bis));
    if (zeilen.empty()) return true;  // only graphs or internal lines: no empty pages
    const bool ansi = einstellungen().ansi_modus;
    // The copies are made here: the printer gets each page once.
    druck_wahl geraete_wahl = wahl;
    geraete_wahl.kopien = 1;
    const std::unique_ptr<Geraet> geraet = drucker_geraet(geraete_wahl);
    if (!geraet) {
        warnung(kein_drucker);
        return false;
    }
    druck_auftrag auftrag(*geraet, schrift, ansi);
    if (auftrag.mass().zeilen_je_seite < 1) {
        geraet->verwerfen();
        warnung(zu_wenig_zeilen);
        return false;
    }
    const int je_seite = auftrag.mass().zeilen_je_seite;
    const int seiten = std::max(1, static_cast<int>((zeilen.size() + je_seite - 1) / je_seite));
    abbruch_klammer klammer;
    for (const int seite : seiten_folge(seiten, std::max(1, wahl.kopien), wahl.sortiert)) {
        if (!auftrag.drucke_seite(id, zeilen, static_cast<std::size_t>(seite) * je_seite)) {
            geraet->verwerfen();
            return false;
        }
    }
    return true;
}

std::vector<int> seiten_folge(int seiten, int kopien, bool sortiert) {
    std::vector<int> folge;
    folge.reserve(static_cast<std::size_t>(seiten) * static_cast<std::size_t>(kopien));
    for (int a = 0; a < (sortiert ? kopien : seiten); ++a)
        for (int k = 0; k < (sortiert ? seiten : kopien); ++k) folge.push_back(sortiert ? k : a);
    return folge;
}

bool druck_befehl(int id, int befehl) {
    switch (befehl) {
        case IDM_DRUCKE_ALLES:
        case IDM_DRUCKE_BLOCK:
        case IDM_DRUCKE_BLOCK_2: drucke(id, befehl); return true;
        default: return false;
    }
}

}  // namespace zebo::editieren
