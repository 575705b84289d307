// Files named on the command line, and their hand-over to a running frame.
#include "shell/start_dateien.h"

#include <fstream>
#include <sstream>

#include "dienste/basis.h"
#include "dienste/rahmen_dienste.h"
#include "plattform/os.h"
#include "runs/lauf.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

const char* const nachricht_oeffnen = "ZeboOeffnen";

std::vector<std::string>& start_dateien() {
    static std::vector<std::string> pfade;
    return pfade;
}

std::string lies_datei(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

std::vector<std::string> zeilen_von(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);)
        if (!zeile.empty()) zeilen.push_back(zeile);
    return zeilen;
}

// The handle and process of the frame noted in the base folder; false when
// there is no note of this user's or its process has ended.
bool laufender_rahmen(const std::string& basis, std::int64_t& handle) {
    const std::string notiz = rahmen_notiz(basis);
    if (!plattform::gehoert_mir(notiz)) return false;
    std::istringstream ein(lies_datei(notiz));
    long pid = 0;
    if (!(ein >> handle >> pid) || handle <= 0 || pid <= 0) return false;
    return pid != plattform::eigene_prozess_nummer() && plattform::prozess_laeuft(pid);
}

}  // namespace

std::string rahmen_notiz(const std::string& basis) { return basis + "/.zebo-rahmen"; }

std::string uebergabe_liste(const std::string& basis, long absender) {
    return basis + "/.zebo-oeffnen-" + std::to_string(absender);
}

void merke_start_dateien(std::vector<std::string> pfade) { start_dateien() = std::move(pfade); }

void oeffne_start_dateien() {
    if (!tabelle().gebaut) return;
    const std::vector<std::string> pfade = std::move(start_dateien());
    start_dateien().clear();
    for (const std::string& pfad : pfade) oeffne_datei_fenster(pfad);
}

bool uebergib_an_laufende_werkbank(const std::string& basis, const std::vector<std::string>& pfade) {
    std::int64_t handle = 0;
    if (pfade.empty() || !laufender_rahmen(basis, handle)) return false;
    const long ich = plattform::eigene_prozess_nummer();
    const std::string liste = uebergabe_liste(basis, ich);
    std::string inhalt;
    for (const std::string& pfad : pfade) inhalt += pfad + "\n";
    if (!plattform::schreibe_private_datei(liste, inhalt)) return false;
    if (plattform::poste_extern(handle, nachricht_oeffnen, ich, 0)) return true;
    std::remove(liste.c_str());
    return false;
}

void melde_rahmen_an(plattform::hwnd rahmen) {
    plattform::registriere_nachricht(nachricht_oeffnen);
    // The frame listens from its start, not only once a run was started.
    lauf_empfang_oeffnen();
    plattform::schreibe_private_datei(rahmen_notiz(basis_ordner()),
                                      std::to_string(rahmen) + " " +
                                          std::to_string(plattform::eigene_prozess_nummer()) + "\n");
}

void melde_rahmen_ab(plattform::hwnd rahmen) {
    const std::string notiz = rahmen_notiz(basis_ordner());
    std::istringstream ein(lies_datei(notiz));
    std::int64_t handle = 0;
    if (ein >> handle && handle == static_cast<std::int64_t>(rahmen)) std::remove(notiz.c_str());
}

void nimm_uebergabe(long absender) {
    if (absender == 0) {
        oeffne_start_dateien();
        return;
    }
    const std::string liste = uebergabe_liste(basis_ordner(), absender);
    // Only a list of this user's is read: another user cannot make us open files.
    if (!plattform::gehoert_mir(liste)) return;
    const std::vector<std::string> pfade = zeilen_von(lies_datei(liste));
    std::remove(liste.c_str());
    if (!tabelle().gebaut) {
        // Still in the start-up (the size dialog is open): they open with the
        // command line's files.
        start_dateien().insert(start_dateien().end(), pfade.begin(), pfade.end());
        return;
    }
    rahmen_nach_vorn();
    for (const std::string& pfad : pfade) oeffne_datei_fenster(pfad);
}

bool ist_uebergabe_nachricht(unsigned msg) {
    return msg >= plattform::N_REGISTRIERT && plattform::nachricht_name(msg) == nachricht_oeffnen;
}

}  // namespace zebo
