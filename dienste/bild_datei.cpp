/*
 * Decodes uncompressed BMP data into a plattform::bild of opaque ARGB pixels stored top row first.
 * lies_dib reads a file into memory and hands the bytes to dib_aus_bytes. That function checks the
 * header, reads the palette for 1-, 4- and 8-bit images, and converts each row. bild_pfad locates
 * bitmaps under the base folder.
 */
#include "dienste/bild_datei.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "dienste/basis.h"

namespace zebo {

namespace {

// Width and height above 4096 pixels are refused.
constexpr int max_seite = 4096;
// Files above 64 MiB are refused while reading.
constexpr std::size_t max_datei = 64u << 20;

// Reads little-endian, as BMP stores its numbers, and the caller must have checked that bytes k to
// k + 3 exist.
std::uint32_t u32(std::string_view b, std::size_t k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[k])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[k + 1])) << 8) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[k + 2])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[k + 3])) << 24);
}
std::uint16_t u16(std::string_view b, std::size_t k) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[k]) |
                                      (static_cast<unsigned char>(b[k + 1]) << 8));
}
std::uint32_t argb(unsigned r, unsigned g, unsigned b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

}  // namespace

std::optional<plattform::bild> dib_aus_bytes(std::string_view b) {
    // The 54 bytes hold the 14-byte file header and a 40-byte info header, so every fixed field
    // read below lies inside the data.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const std::uint32_t daten = u32(b, 10), kopf = u32(b, 14);
    // Offset 10 gives where the pixels start and offset 14 the size of the info header, which must
    // be at least the 40-byte form.
    if (kopf < 40 || 14u + kopf > b.size()) return std::nullopt;
    const auto breite = static_cast<std::int32_t>(u32(b, 18));
    const auto hoehe_roh = static_cast<std::int32_t>(u32(b, 22));
    const int bits = u16(b, 28);
    const std::uint32_t kompression = u32(b, 30);
    if (breite <= 0 || breite > max_seite || hoehe_roh == 0 || hoehe_roh < -max_seite || hoehe_roh > max_seite)
        return std::nullopt;
    // Only uncompressed data is accepted, or bit-field data at 32 bits, whose bytes are then read
    // as blue, green, red like plain 32-bit pixels.
    if (kompression != 0 && !(kompression == 3 && bits == 32)) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    const bool von_oben = hoehe_roh < 0;
    const int hoehe = von_oben ? -hoehe_roh : hoehe_roh;
    // The palette follows the header: 4 bytes (B, G, R, 0) an entry.
    std::vector<std::uint32_t> palette;
    if (bits <= 8) {
        std::uint32_t n = u32(b, 46);
        // A colour count of 0 means a full palette. A count larger than the bit depth allows is
        // also replaced by 2^bits.
        if (n == 0 || n > (1u << bits)) n = 1u << bits;
        const std::size_t ab = 14u + kopf;
        if (ab + 4u * n > b.size()) return std::nullopt;
        for (std::uint32_t k = 0; k < n; ++k) {
            const std::size_t p = ab + 4u * k;
            palette.push_back(argb(static_cast<unsigned char>(b[p + 2]), static_cast<unsigned char>(b[p + 1]),
                                   static_cast<unsigned char>(b[p])));
        }
    }
    // Rows are padded to multiples of 4 bytes. Width 10 at 24 bits gives (240 + 31) / 32 * 4 = 32
    // bytes, and width 10 at 1 bit gives 4.
    const std::size_t zeile = ((static_cast<std::size_t>(breite) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
    // This is checked as a subtraction after daten is known to lie within the data, so the offset
    // and the pixel bytes are never added.
    if (daten > b.size() || zeile * static_cast<std::size_t>(hoehe) > b.size() - daten) return std::nullopt;
    plattform::bild bild;
    bild.breite = breite;
    bild.hoehe = hoehe;
    bild.pixel.resize(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    for (int y = 0; y < hoehe; ++y) {
        // Bottom-up files store the last image row first, so output row y reads file row hoehe - 1
        // - y.
        const std::size_t anfang = daten + zeile * static_cast<std::size_t>(von_oben ? y : hoehe - 1 - y);
        for (int x = 0; x < breite; ++x) {
            std::uint32_t pixel = 0;
            if (bits >= 24) {
                const std::size_t p = anfang + static_cast<std::size_t>(x) * static_cast<std::size_t>(bits / 8);
                pixel = argb(static_cast<unsigned char>(b[p + 2]), static_cast<unsigned char>(b[p + 1]),
                             static_cast<unsigned char>(b[p]));
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
                const auto byte = static_cast<unsigned char>(b[anfang + bit / 8]);
                // Pixels below 8 bits are packed with the leftmost one in the high bits. At 4
                // bits, x = 1 gives bit 4 and shift 8 - 4 - 4 = 0, which is the low nibble.
                const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index past the palette gives opaque black.
                pixel = index < palette.size() ? palette[index] : 0xFF000000u;
            }
            bild.pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)] =
                pixel;
        }
    }
    return bild;
}

std::optional<plattform::bild> lies_dib(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string bytes;
    char puffer[65536];
    // Reads 64 KiB at a time. The gcount test keeps the last partial chunk, whose read reports
    // failure.
    while (ein.read(puffer, sizeof puffer) || ein.gcount() > 0) {
        bytes.append(puffer, static_cast<std::size_t>(ein.gcount()));
        if (bytes.size() > max_datei) return std::nullopt;
    }
    return dib_aus_bytes(bytes);
}

std::string bild_pfad(const std::string& name) { return basis_pfad("Zebo_Rsc/DiBitmap/" + name); }

}  // namespace zebo
