// Operating-system services without any toolkit: named shared memory, private
// profile strings (INI files), case-insensitive path resolution, file search
// with wildcards, process start, and messages between processes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plattform {

// ------------------------------------------------------- named shared memory
// A block of `groesse` bytes under a name such as "/ZEBOmem", created with
// mode 0600. `daten()` is null when the block does not exist: every access
// must check `existiert()` first.
class geteilter_speicher {
public:
    geteilter_speicher() = default;
    ~geteilter_speicher();
    geteilter_speicher(const geteilter_speicher&) = delete;
    geteilter_speicher& operator=(const geteilter_speicher&) = delete;
    geteilter_speicher(geteilter_speicher&& o) noexcept;
    geteilter_speicher& operator=(geteilter_speicher&& o) noexcept;

    // Creates the block (or opens an existing one of at least that size); false on failure.
    bool erzeuge(const std::string& name, std::size_t groesse);
    // Opens an existing block; false when there is none or it is smaller.
    bool oeffne(const std::string& name, std::size_t groesse);
    void schliesse();  // unmaps; the name stays until entferne()
    void entferne();   // unmaps and removes the name

    bool existiert() const { return daten_ != nullptr; }
    unsigned char* daten() const { return daten_; }
    std::size_t groesse() const { return groesse_; }
    // 32-bit words; return false (and do nothing) when the block is missing or too small.
    bool schreibe_wort(std::size_t index, std::int32_t wert);
    bool lies_wort(std::size_t index, std::int32_t& wert) const;

private:
    unsigned char* daten_ = nullptr;
    std::size_t groesse_ = 0;
    std::string name_;
};

// Shared-memory names carry the user id on Linux so that two users of one
// machine do not meet; this returns the name actually used for "/ZEBOmem".
std::string speicher_name(const std::string& name);

// ---------------------------------------------------- private profile strings
// Semantics of the classic private profile functions: sections "[NAME]",
// lines "KEY=VALUE", names compared case-insensitively, other sections and
// keys kept when a value is written.
std::string hole_profil_string(const std::string& datei, const std::string& sektion,
                               const std::string& schluessel, const std::string& standard);
bool schreibe_profil_string(const std::string& datei, const std::string& sektion,
                            const std::string& schluessel, const std::string& wert);

// ------------------------------------------------------------------- paths
// Resolves `relativ` ("ZEBO_RSC/NONAME.RSC", also with "\" separators) under
// `basis` component by component: exact match first, then ignoring letter
// case. Components that do not exist are kept as written.
std::string finde_pfad(const std::string& basis, const std::string& relativ);
std::string aktuelles_verzeichnis();
bool datei_existiert(const std::string& pfad);
bool ist_verzeichnis(const std::string& pfad);
// Names in `ordner` matching `muster` ("*.zeb", "A?.MSK"), letter case ignored, sorted.
std::vector<std::string> suche_dateien(const std::string& ordner, const std::string& muster);

// ------------------------------------------------------------- the user's own
// The folder of the running program file ("/usr/bin"); empty when unknown.
std::string programm_ordner();
// The user's data folder: $XDG_DATA_HOME, else ~/.local/share.
std::string daten_ordner_des_benutzers();
// Makes `pfad` the current folder.
bool wechsle_verzeichnis(const std::string& pfad);
// True when the file exists and belongs to the user running this program.
bool gehoert_mir(const std::string& pfad);
// Writes a new file that only this user may read (mode 0600); an existing
// file of that name is replaced. False when anything failed (no file stays).
bool schreibe_private_datei(const std::string& pfad, const std::string& inhalt);
// This process's id.
long eigene_prozess_nummer();

// ------------------------------------------------------------------ processes
// Starts `programm` with the given arguments (no shell), in `ordner` when not
// empty. Looks for the name as given and without ".exe". Returns the process id, or 0.
long starte_prozess(const std::string& programm, const std::vector<std::string>& argumente,
                    const std::string& ordner = "");
// True while the process `pid` (one that starte_prozess started) has not ended.
bool prozess_laeuft(long pid);

// --------------------------------------------------- messages between processes
// Posting a registered message to window handle H of another process sends one
// datagram "NAME WPARAM LPARAM\n" to the abstract Unix socket "zebo-fenster-H".
bool poste_extern(std::int64_t handle, const std::string& name, std::int64_t wp, std::int64_t lp);

struct extern_nachricht {
    std::string name;
    std::int64_t wp = 0, lp = 0;
};
// The receiving side: one socket per window handle.
class extern_empfaenger {
public:
    extern_empfaenger() = default;
    ~extern_empfaenger();
    extern_empfaenger(const extern_empfaenger&) = delete;
    extern_empfaenger& operator=(const extern_empfaenger&) = delete;
    bool oeffne(std::int64_t handle);
    int fd() const { return fd_; }
    // Reads one waiting datagram without blocking; nullopt when none is waiting
    // or it is malformed (malformed datagrams are dropped).
    std::optional<extern_nachricht> lies();

private:
    int fd_ = -1;
};

}  // namespace plattform
