// zebografik: the graph data of result and graph files, without a display.
#include <iostream>
#include <string>
#include <vector>

#include "graphics/zebografik/befehl.h"

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return zebo::grafik::zebografik(argumente, std::cout, std::cerr);
}
