/*
 * Keeps the base folder and the default program path in function-local statics, which start empty
 * and last until basis_zuruecksetzen clears them. basis_pfad resolves against whatever base is set
 * at call time.
 */
#include "dienste/basis.h"

#include "plattform/os.h"

namespace zebo {

namespace {
std::string& basis() {
    static std::string b;
    return b;
}
}  // namespace

const std::string& basis_ordner() { return basis(); }

void setze_basis_ordner(const std::string& ordner) { basis() = ordner; }

std::string basis_pfad(const std::string& relativ) {
    return plattform::finde_pfad(basis(), relativ);
}

std::string& standard_programm_pfad() {
    static std::string p;
    return p;
}

void basis_zuruecksetzen() {
    basis().clear();
    standard_programm_pfad().clear();
}

}  // namespace zebo
