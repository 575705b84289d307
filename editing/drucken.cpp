#include "editing/drucken.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dienste/bild_datei.h"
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

// The questions about graphs and pictures: whether pictures are printed;
// nothing when one was cancelled. Graphs are left out either way for now.
std::optional<bool> frage_nach_einschueben(const druck_bereich& b, const bereich_gliederung& g) {
    if (g.hat_grafik) {
        const std::string wer = b.block ? "Der auszudruckende Block enthält" : "Die Datei enthält";
        if (task_frage_mit_abbruch(wer + " Grafiken (Metafiles)\n\nSollen diese Grafiken auch ausgedruckt werden ?") ==
            ID_ABBRECHEN)
            return std::nullopt;
    }
    if (!g.hat_bild) return false;
    const int bilder = task_frage_mit_abbruch("Die Datei enthält Bilder (Bitmaps)\n\nSollen diese auch ausgedruckt werden ?");
    if (bilder == ID_ABBRECHEN) return std::nullopt;
    return bilder == ID_JA;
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

// One line position of a page: a line of the text, and on the first line of
// a picture the picture, drawn at its column down over the picture's lines.
struct druck_posten {
    std::int32_t zeile = 0;
    std::int32_t text_ende = -1;  // the columns before it are printed; -1: the whole line
    const bild* bild_da = nullptr;
    std::int32_t bild_spalte = 0;
    int bild_zeilen = 0;  // the lines of this page the picture may cover
};
using druck_seite = std::vector<druck_posten>;

// The pictures of a range, each read once before the job starts; a missing or
// unreadable one is named once and then left out (its text lines still print).
class bild_vorrat {
public:
    const bild* hole(const std::string& name) {
        auto it = gelesen_.find(name);
        if (it != gelesen_.end()) return it->second ? &*it->second : nullptr;
        const std::string pfad = bild_pfad(name);
        std::optional<bild> b;
        std::error_code fehler;
        if (name.empty() || !std::filesystem::is_regular_file(pfad, fehler))
            warnung("Finde nicht das zu zeichnende Bitmap");
        else if (!(b = lies_dib(pfad)))
            warnung("Fehler beim Laden des DIB");
        it = gelesen_.emplace(name, std::move(b)).first;
        return it->second ? &*it->second : nullptr;
    }

private:
    std::map<std::string, std::optional<bild>> gelesen_;
};

// The pages of a range: its text lines in order, and on the lines of each
// picture the text left of it. When pictures are printed, a picture's lines
// start a new page where they would not fit on the rest of this one.
std::vector<druck_seite> plane_seiten(const bereich_gliederung& g, int je_seite, bild_vorrat* bilder) {
    std::vector<druck_seite> seiten;
    druck_seite seite;
    const auto setze = [&](const druck_posten& p) {
        if (static_cast<int>(seite.size()) == je_seite) seiten.push_back(std::exchange(seite, {}));
        seite.push_back(p);
    };
    for (const bereich_stueck& s : g.stuecke) {
        if (s.art == stueck_art::text)
            for (std::int32_t i = s.von; i <= s.bis; ++i) setze({i});
        if (s.art != stueck_art::bild) continue;
        if (bilder == nullptr) {
            for (std::int32_t i = s.von; i <= s.bis; ++i) setze({i, s.bild_spalte});
            continue;
        }
        const int n = s.bis - s.von + 1;
        if (!seite.empty() && n <= je_seite && static_cast<int>(seite.size()) + n > je_seite)
            seiten.push_back(std::exchange(seite, {}));
        setze({s.von, s.bild_spalte, bilder->hole(s.bild_name), s.bild_spalte});
        seite.back().bild_zeilen = std::min(n, je_seite - static_cast<int>(seite.size()) + 1);
        for (std::int32_t i = s.von + 1; i <= s.bis; ++i) setze({i, s.bild_spalte});
    }
    if (!seite.empty()) seiten.push_back(std::move(seite));
    return seiten;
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
        seiten_breite_ = m.breite;
        schrift_.name = s.name;
        schrift_.hoehe = std::max(1, s.punkte * m.dpi_y / punkte_je_zoll);
        schrift_.gewicht = s.gewicht;
        schrift_.fest = s.nur_feste_breite;
        g.setze_schrift(schrift_);
        const schrift_masse f = g.masse();
        mass_.links = m.breite / 10;
        zeichen_breite_ = std::max(1, f.zeichen_breite);
        mass_.zeilen_hoehe = std::max(1, f.hoehe + f.externer_abstand);
        mass_.zeilen_je_seite = m.hoehe / mass_.zeilen_hoehe - leere_kopfzeilen;
    }
    const seiten_mass& mass() const { return mass_; }

    // One page; false when the user stopped the job meanwhile.
    bool drucke_seite(int id, const druck_seite& seite) {
        geraet_.seite_anfang();
        geraet_.setze_schrift(schrift_);
        geraet_.setze_textfarbe(farbe{0, 0, 0});
        for (std::size_t k = 0; k < seite.size(); ++k) {
            if (druck_abgebrochen()) return false;
            const druck_posten& p = seite[k];
            const int y = (leere_kopfzeilen + static_cast<int>(k)) * mass_.zeilen_hoehe;
            if (p.bild_da != nullptr) drucke_bild(*p.bild_da, p.bild_spalte, y, p.bild_zeilen);
            std::string text = zeile_als_text(id, p.zeile);
            if (p.text_ende >= 0 && text.size() > static_cast<std::size_t>(p.text_ende)) text.resize(p.text_ende);
            text.erase(text.find_last_not_of(' ') + 1);
            if (text.empty()) continue;
            geraet_.text_aus(mass_.links, y, text_nach_utf8(text, ansi_));
        }
        geraet_.seite_ende();
        return !druck_abgebrochen();
    }

private:
    // A picture at its column, as large against the printed lines as it is
    // against the window's lines, made smaller only where it would run past
    // the page's right edge or its lines on this page.
    void drucke_bild(const bild& b, std::int32_t spalte, int y, int zeilen) {
        const int x = mass_.links + spalte * zeichen_breite_;
        const double je_pixel = static_cast<double>(mass_.zeilen_hoehe) / std::max(1, tabelle().zeilen_hoehe);
        const double passt = std::min(static_cast<double>(zeilen * mass_.zeilen_hoehe) / b.hoehe,
                                      static_cast<double>(seiten_breite_ - x) / b.breite);
        const double faktor = std::min(je_pixel, passt);
        if (faktor <= 0) return;
        geraet_.zeichne_bild_gestreckt(x, y, x + static_cast<int>(b.breite * faktor),
                                       y + static_cast<int>(b.hoehe * faktor), b);
    }

    Geraet& geraet_;
    bool ansi_;
    schrift_wahl schrift_;
    seiten_mass mass_;
    int seiten_breite_ = 0, zeichen_breite_ = 1;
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
    const std::optional<bool> mit_bildern = frage_nach_einschueben(*b, g);
    if (!mit_bildern) return;
    const hwnd besitzer = tabelle().slots[id].fenster_hwnd;
    druck_wahl wahl;
    wahl.seiten_waehlbar = false;
    if (!druck_dialog(besitzer, wahl)) return;
    const auto schrift = waehle_schrift(besitzer, einstellungen().ansi_modus);
    if (!schrift) return;
    drucke_bereich(b->fenster, b->von, b->bis, wahl, *schrift, *mit_bildern);
}

}  // namespace

bool drucke_bereich(int id, std::int32_t von, std::int32_t bis, const druck_wahl& wahl,
                    const schrift_dialog_wahl& schrift, bool mit_bildern) {
    const bereich_gliederung g = gliedere_bereich(id, von, bis);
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
    bild_vorrat bilder;
    const std::vector<druck_seite> seiten = plane_seiten(g, auftrag.mass().zeilen_je_seite, mit_bildern ? &bilder : nullptr);
    if (seiten.empty()) {  // only graphs or internal lines: no empty pages
        geraet->verwerfen();
        return true;
    }
    abbruch_klammer klammer;
    for (const int seite : seiten_folge(static_cast<int>(seiten.size()), std::max(1, wahl.kopien), wahl.sortiert)) {
        if (!auftrag.drucke_seite(id, seiten[static_cast<std::size_t>(seite)])) {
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
