// The program zebo: the workbench on the Qt backend.
#include "plattform/qt/qt_start.h"
#include "resources/resourcen.h"
#include "shell/programm.h"

int main(int argc, char** argv) {
    return plattform::qt::fuehre_mit_qt_aus(argc, argv, [] {
        plattform::qt::setze_bitmap_quelle([](int id) { return &zebo::res::bitmap(id); });
        return zebo::zebo_hauptprogramm();
    });
}
