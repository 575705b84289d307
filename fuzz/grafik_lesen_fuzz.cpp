// Fuzz target of the graph finder and reader: arbitrary text is searched for
// a graph from an arbitrary caret line, in either character mode, and a
// graph file that a button line names is read from the same bytes. Nothing
// may be read beyond the lines, whatever the counts in the block say.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "graphics/format/grafik_leser.h"
#include "graphics/format/zeilen_quelle.h"

namespace {

const std::string& rsc_ordner() {
    static const std::string o = [] {
        const std::string pfad = "/tmp/zebo-grafik-fuzz-" + std::to_string(::getpid()) + "/ZEBO_RSC";
        std::filesystem::create_directories(pfad);
        return pfad;
    }();
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    const bool ansi = daten[0] & 1;
    const std::int64_t caret = daten[1];
    const std::string_view text(reinterpret_cast<const char*>(daten) + 2, groesse - 2);
    // The same bytes serve as the graph file "f.grf" a button line may name.
    if (std::FILE* f = std::fopen((rsc_ordner() + "/f.grf").c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    const zebo::grafik::zeilen_tabelle zeilen(zebo::grafik::zerlege_in_zeilen(text));
    zebo::grafik::lese_optionen o;
    o.ansi = ansi;
    o.rsc_ordner = rsc_ordner();
    zebo::grafik::grafik g;
    zebo::grafik::lies_grafik(zeilen, caret, o, g);
    return 0;
}
