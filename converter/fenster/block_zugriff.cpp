/*
 * Each call opens the shared block anew through a local handle of fixed name and size, then reads
 * or writes its text with the spss_block helpers.
 */
#include "converter/fenster/block_zugriff.h"

#include "converter/spss_block.h"
#include "plattform/os.h"

namespace zebo::zebosps {

namespace {

bool oeffne(plattform::geteilter_speicher& block) { return block.oeffne(block_name(), block_groesse); }

}  // namespace

// The block counts as present when the open succeeds; the handle is dropped right away.
bool block_vorhanden() {
    plattform::geteilter_speicher block;
    return oeffne(block);
}

std::optional<std::string> lies_spss_block() {
    plattform::geteilter_speicher block;
    if (!oeffne(block)) return std::nullopt;
    return lies_block(block.daten());
}

bool schreibe_spss_block(const std::string& text) {
    plattform::geteilter_speicher block;
    return oeffne(block) && schreibe_block(block.daten(), text);
}

}  // namespace zebo::zebosps
