// The file an export writes: gathered in blocks, every write and the close
// checked, into a temporary file beside the target that replaces it only when
// all was written (keeping an old file's permission bits). A failure removes
// the temporary file, leaves an old file as it was and shows the message.
#pragma once

#include <string>
#include <string_view>

namespace zebo::editieren {

class export_datei {
public:
    // Opens the temporary file; on failure the open message (with the hint on
    // a missing folder) has been shown and offen() is false.
    explicit export_datei(std::string ziel);
    ~export_datei();  // without fertig(): the temporary file goes
    export_datei(const export_datei&) = delete;
    export_datei& operator=(const export_datei&) = delete;

    bool offen() const { return fd_ >= 0; }
    // Text to write; it goes to the file in blocks.
    void schreibe(std::string_view text);
    // Writes what is left, closes and renames; false after the message.
    bool fertig();

private:
    bool leere_puffer();
    std::string ziel_, temp_;
    std::string puffer_;
    int fd_ = -1;
    bool fehler_ = false;
};

// "Datei existiert schon\nSoll sie überschrieben werden": true when `pfad`
// does not exist or the user answers Yes.
bool ueberschreiben_erlaubt(const std::string& pfad);

// The name with `erweiterung` (".rtf") when its last component has no ".".
std::string mit_erweiterung(const std::string& pfad, const std::string& erweiterung);

}  // namespace zebo::editieren
