// An output text file with CR LF line ends: every "\n" handed to schreibe()
// goes to the disk as CR LF, as the programs and data files of the workbench
// are stored. schliesse() reports whether every write succeeded.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zebo::konverter {

class ausgabe_datei {
public:
    ausgabe_datei() = default;
    ~ausgabe_datei();
    ausgabe_datei(const ausgabe_datei&) = delete;
    ausgabe_datei& operator=(const ausgabe_datei&) = delete;

    bool oeffne(const std::string& pfad);
    bool offen() const { return datei_ != nullptr; }
    void schreibe(std::string_view text);
    // For a writer that gathers whole lines with their CR LF itself (no search
    // for "\n"): it appends to puffer(), then calls angehaengt().
    std::string& puffer() { return puffer_; }
    void angehaengt();
    // Closes the file; false when it was not open or a write or the close failed.
    bool schliesse();

private:
    void leere();

    std::FILE* datei_ = nullptr;
    std::string puffer_;
    bool fehler_ = false;
};

}  // namespace zebo::konverter
