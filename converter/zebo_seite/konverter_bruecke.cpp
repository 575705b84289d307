#include "converter/zebo_seite/konverter_bruecke.h"


#include "converter/spss_block.h"
#include "zeichensatz/ascii.h"
#include "plattform/os.h"
#include "resources/befehle.h"
#include "dienste/teile.h"
#include "dienste/basis.h"
#include "dienste/geteilter_speicher.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/menue_zustand.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/datei.h"

namespace zebo {

namespace {

using zebosps::block_groesse;

// Created, or opened again, at each use; the mapping stays open until the
// program ends or the menu item is used again.
plattform::geteilter_speicher& block() {
    static plattform::geteilter_speicher s;
    return s;
}

// The block's path as it is on disk: ".ZEB" in the block finds "x.zeb".
std::string auf_der_platte(const std::string& pfad) {
    if (!pfad.empty() && pfad[0] == '/') return plattform::finde_pfad("/", pfad.substr(1));
    return plattform::finde_pfad(basis_ordner(), pfad);
}

// Steps before the start: the block, and its start content; empty when it cannot be had.
std::optional<std::string> bereite_block_vor(int modus) {
    if (!block().erzeuge(zebosps::block_name(), block_groesse)) {
        warnung(kein_geteilter_speicher_text);
        return std::nullopt;
    }
    const std::string start = modus == modus_zebosps ? basis_ordner() : "zebo";
    block().daten()[0] = 0;
    if (!zebosps::schreibe_block(block().daten(), start)) {
        warnung(text_ordner_zu_lang);
        return std::nullopt;
    }
    return start;
}

// "Weiter" until the converter has answered: while the block still holds the
// start content and the converter runs, the box comes again.
std::optional<std::string> warte_auf_antwort(long pid, const std::string& start) {
    for (;;) {
        task_warnung(text_weiter);
        // Asked before the block is read: a converter that has ended wrote its
        // answer before it ended, so the read that follows sees it.
        const bool laeuft = plattform::prozess_laeuft(pid);
        const auto inhalt = zebosps::lies_block(block().daten());
        if (inhalt != start || !laeuft) return inhalt;
    }
}

void oeffne_programm(const std::string& pfad) {
    warnung(text_rechnen_sie);
    if (oeffne_datei_fenster(auf_der_platte(pfad)) >= 0) lauf_befehl_aktivieren(true);
}

}  // namespace

rueckmeldung werte_block_aus(int modus, const std::optional<std::string>& inhalt, const std::string& start) {
    if (modus == modus_import) {
        if (!inhalt || *inhalt == "zebo") return {std::nullopt, text_nichts_getan};
        if (*inhalt == "SPSS") return {std::nullopt, text_exportiert};
        return {inhalt, nullptr};
    }
    // Only a program path counts: no cancel mark, not the start content, ".ZEB" at the end.
    if (!inhalt || zebosps::ist_abbruch(*inhalt) || *inhalt == start || !endet_ohne_gross_klein(*inhalt, ".zeb"))
        return {std::nullopt, text_abgebrochen};
    return {inhalt, nullptr};
}

void konverter_bruecke(int befehl) {
    const int modus = befehl == IDM_SPSS_EXCEL_NACH_ZEBO ? modus_zebosps : modus_import;
    const auto start = bereite_block_vor(modus);
    if (!start) return;
    const std::string programm = modus == modus_zebosps ? "Zebo_sps/Zebosps.exe" : "Zebo_sps/Import.exe";
    const long pid = plattform::starte_prozess(plattform::finde_pfad(basis_ordner(), programm), {}, basis_ordner());
    if (pid == 0) {
        besitzer_warnung(rahmen_fenster(), modus == modus_zebosps ? text_zebosps_fehlt : text_import_fehlt);
        if (modus == modus_import) zeige_hilfe("ZEBOMENU.HLP", 2, 3, 0);
        return;
    }
    const rueckmeldung r = werte_block_aus(modus, warte_auf_antwort(pid, *start), *start);
    if (r.programm)
        oeffne_programm(*r.programm);
    else
        warnung(r.meldung);
}

void konverter_anmelden() {
    teil t;
    t.name = "konverter";
    t.rahmen_befehle = {IDM_SPSS_EXCEL_NACH_ZEBO, IDM_SPSS_IMPORT_EXPORT};
    t.rahmen_befehl = konverter_bruecke;
    melde_teil_an(std::move(t));
}

}  // namespace zebo
