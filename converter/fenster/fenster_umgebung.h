// The surroundings of a conversion in the converter window: boxes owned by
// the main window, the name-correction dialog 300, the code page of names,
// the wait cursor and the write-back of the program path into the block.
#pragma once

#include <memory>
#include <string>

#include "converter/dateinamen.h"
#include "converter/schnittstellen.h"
#include "plattform/plattform.h"

namespace zebo::zebosps {

class fenster_umgebung {
public:
    explicit fenster_umgebung(plattform::hwnd besitzer);
    ~fenster_umgebung();
    fenster_umgebung(const fenster_umgebung&) = delete;
    fenster_umgebung& operator=(const fenster_umgebung&) = delete;

    konverter::umgebung& u() { return u_; }
    // The conversion handed its program path to the block and it is there.
    bool zurueckgeschrieben() const { return zurueckgeschrieben_; }

private:
    struct boxen;
    struct korrektur;
    std::unique_ptr<boxen> boxen_;
    std::unique_ptr<korrektur> korrektur_;
    bool zurueckgeschrieben_ = false;
    konverter::umgebung u_;
};

// The name-correction dialog 300: the proposal to edit; "Ok" takes the field.
std::string korrigiere_namen(plattform::hwnd besitzer, const std::string& vorschlag);

}  // namespace zebo::zebosps
