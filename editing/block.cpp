// Block copy, move and delete. The copy reads the source lines before it
// inserts, and a move deletes the source where the marks say it went after
// the insertion, so a target above the block never deletes other lines.
#include "editing/block.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dienste/meldungen.h"
#include "editing/grafik_daten.h"
#include "editing/markieren.h"
#include "editing/pruefungen.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"

namespace zebo::editieren {

namespace {

const char* const in_sich_selbst = "Block kann nicht in sich selbst kopiert oder verschoben werden";
const char* const wirklich_loeschen = "Wollen Sie wirklich den Block loeschen?";
const char* const grafik_loeschen =
    "Der markierte Block enthält Grafiken oder Teile von Grafiken\n\nWenn Sie nur die Grafik löschen wollen dann "
    "klicken Sie\nauf den Löschknopf oberhalb der Grafik. Diese kann dann\ndurch Klick auf den Grafikknopf "
    "wiederhergestellt werden\n\nWird der Block jedoch gelöscht dann kann die Grafik\nnicht mehr dargestellt "
    "werden\n\nWollen Sie den Block trotzdem löschen ?";

std::int32_t cursor_zeile(int id) {
    return std::clamp(tabelle().akt.crs_zeile, 0, std::max(0, letzte_zeile_von(id)));
}

std::vector<std::string> lies_zeilen(int id, std::int32_t von, std::int32_t bis) {
    std::vector<std::string> z;
    z.reserve(static_cast<std::size_t>(bis - von + 1));
    for (std::int32_t i = von; i <= bis; ++i) z.push_back(zeile_als_text(id, i));
    return z;
}

void schreibe_zeilen(int id, std::int64_t ab, const std::vector<std::string>& texte) {
    for (std::size_t k = 0; k < texte.size(); ++k) {
        const std::int64_t i = ab + static_cast<std::int64_t>(k);
        std::memcpy(zeile_von(id, i), texte[k].data(), texte[k].size());
        setze_letztpos(id, i, static_cast<std::int32_t>(texte[k].size()) - 1);
    }
}

// The jump marks of the target window at or after the insertion line move
// down with the inserted lines.
void sprungmarken_folgen(int id, std::int64_t ab, std::int32_t n) {
    for (std::int32_t& m : marken_von(id))
        if (m >= ab) m += n;
}

bool enthaelt_grafik(int id, std::int32_t von, std::int32_t bis) {
    for (std::int32_t i = von; i <= bis; ++i)
        if (ist_grafik_anfang(id, i) || ist_grafik_ende(id, i)) return true;
    return false;
}

// The copy stays in sight: its first line keeps its row when visible,
// otherwise it stands in the middle of the window.
void zeige_kopie(int id, std::int32_t anfang) {
    const AktuelleWerte& a = tabelle().akt;
    const bool sichtbar = anfang >= a.oberste_zeile && anfang <= a.letzte_sichtbare_zeile;
    const std::int32_t oben = sichtbar ? a.oberste_zeile : std::max(0, anfang - a.sichtbare_zeilen / 2);
    setze_cursor(id, a.crs_zeile, -1, sicht::oberste_zeile(oben));
}

}  // namespace

int kopiere_block(int ziel_id, bool verschieben) {
    const block_marke b = markierungen().block;
    if (!markierung_pruefen(gueltig(b), name_block)) return 0;
    if (!anderes_fenster_fragen(b.fenster, ziel_id, name_block, verschieben)) return 0;
    const std::int32_t ziel = cursor_zeile(ziel_id) + 1;
    if (!ausserhalb_geschuetzt(ziel_id, ziel, ziel)) return 0;
    if (verschieben && !ausserhalb_geschuetzt(b.fenster, b.anfang, b.ende)) return 0;
    if (b.fenster == ziel_id && ziel > b.anfang && ziel <= b.ende) {
        warnung(in_sich_selbst);
        return 0;
    }
    const std::int32_t n = b.ende - b.anfang + 1;
    std::vector<std::string> texte = lies_zeilen(b.fenster, b.anfang, b.ende);
    // Into another window the graphs of the block take their data along, behind the block.
    if (b.fenster != ziel_id) {
        const auto daten = grafikdaten_zum_block(b.fenster, b.anfang, b.ende);
        if (!daten) return 0;
        texte.insert(texte.end(), daten->begin(), daten->end());
    }
    const auto eingefuegt = static_cast<std::int32_t>(texte.size());
    if (!fuege_zeilen_ein(ziel_id, ziel, eingefuegt)) return 0;
    schreibe_zeilen(ziel_id, ziel, texte);
    sprungmarken_folgen(ziel_id, ziel, eingefuegt);
    std::int32_t kopie = ziel;
    if (verschieben) {
        // The block mark followed the insertion: it names the source lines as they are now.
        const block_marke quelle = markierungen().block;
        entferne_zeilen(quelle.fenster, quelle.anfang, quelle.ende);
        if (quelle.fenster == ziel_id && quelle.anfang < ziel) kopie -= n;
        tabelle().slots[quelle.fenster].geaendert = 1;
    }
    markierungen().block = {ziel_id, kopie, kopie + n - 1};
    tabelle().slots[ziel_id].geaendert = 1;
    if (ziel_id == tabelle().aktives_fenster) zeige_kopie(ziel_id, kopie);
    zeige_markierungen_neu();
    return 1;
}

void loesche_block(int id) {
    const block_marke b = markierungen().block;
    if (!markierung_pruefen(gueltig(b), name_block)) return;
    if (!ausserhalb_geschuetzt(b.fenster, b.anfang, b.ende)) return;
    if (b.fenster != id) {
        if (!anderes_fenster_fragen(b.fenster, id, name_block)) return;
    } else if (enthaelt_grafik(id, b.anfang, b.ende)) {
        if (frage(grafik_loeschen) != plattform::ID_JA) {
            markierungen().block = {};
            zeige_markierungen_neu();
            return;
        }
    } else if (frage(wirklich_loeschen) != plattform::ID_JA) {
        return;
    }
    const std::int32_t n = b.ende - b.anfang + 1;
    const std::int32_t crs = tabelle().akt.crs_zeile;
    entferne_zeilen(b.fenster, b.anfang, b.ende);
    markierungen().block = {};
    tabelle().slots[b.fenster].geaendert = 1;
    if (b.fenster == tabelle().aktives_fenster) {
        const std::int32_t neu = crs > b.ende ? crs - n : (crs >= b.anfang ? b.anfang : crs);
        setze_cursor(b.fenster, std::min(neu, std::max(0, letzte_zeile_von(b.fenster))), tabelle().akt.crs_spalte);
    }
    zeige_markierungen_neu();
}

bool block_befehl(int id, int befehl) {
    switch (befehl) {
        case IDM_BLOCK_KOPIEREN: kopiere_block(id, false); return true;
        case IDM_BLOCK_VERSCHIEBEN: kopiere_block(id, true); return true;
        case IDM_BLOCK_LOESCHEN:
        case IDM_BLOCK_LOESCHEN_TASTE: loesche_block(id); return true;
        default: return false;
    }
}

}  // namespace zebo::editieren
