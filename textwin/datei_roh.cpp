// The raw reading of a text file into lines of a window: big block reads
// (ahead, on a second thread, for big files), one growth of the line tables,
// no per-line system calls.
#include <sys/stat.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>

#include "dienste/fortschritt.h"
#include "dienste/meldungen.h"
#include "plattform/vorleser.h"
#include "textwin/datei_intern.h"
#include "textwin/tabelle_intern.h"

namespace zebo::datei_intern {

namespace {

constexpr std::int64_t fortschritts_schritt = 4 << 20;
const std::string marker_zeile = "@@@@@";

bool ist_zeilenende(char c) { return c == '\n' || c == '\r'; }

// Bit 7 of every byte of w that is zero; bits above the lowest one may be
// false hits, so only the lowest set bit counts.
constexpr std::uint64_t je_byte_eins = 0x0101010101010101ULL;
std::uint64_t null_bytes(std::uint64_t w) { return (w - je_byte_eins) & ~w & (je_byte_eins * 0x80); }

// The number of leading bytes of p[0..n) that are no line end (and, with
// null_endet, no zero byte). Lines are long runs of such bytes: they are
// tested sixteen (SSE2) or eight bytes per step.
template <bool null_endet>
std::size_t gewoehnliche_bytes(const char* p, std::size_t n) {
    std::size_t k = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), null = _mm_setzero_si128();
    for (; k + 16 <= n; k += 16) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        __m128i treffer = _mm_or_si128(_mm_cmpeq_epi8(w, lf), _mm_cmpeq_epi8(w, cr));
        if constexpr (null_endet) treffer = _mm_or_si128(treffer, _mm_cmpeq_epi8(w, null));
        const auto maske = static_cast<unsigned>(_mm_movemask_epi8(treffer));
        if (maske != 0) return k + static_cast<std::size_t>(std::countr_zero(maske));
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        for (; k + 8 <= n; k += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + k, 8);
            std::uint64_t treffer = null_bytes(w ^ (je_byte_eins * '\n')) | null_bytes(w ^ (je_byte_eins * '\r'));
            if constexpr (null_endet) treffer |= null_bytes(w);
            if (treffer != 0) return k + static_cast<std::size_t>(std::countr_zero(treffer) >> 3);
        }
    }
    while (k < n && !ist_zeilenende(p[k]) && !(null_endet && p[k] == '\0')) ++k;
    return k;
}

// The lines of the whole file, estimated from its first block (line ends per
// byte, plus a little), so that the line tables grow once for most texts in a
// single pass over the file. A low estimate only costs a second growth; a
// high one costs no memory that is used, as the lines of a growth come from a
// zero-filled block whose untouched pages stay unmapped.
std::int64_t geschaetzte_zeilen(const char* p, std::size_t n, std::int64_t groesse) {
    if (n == 0 || groesse <= 0) return 0;
    auto enden = static_cast<std::int64_t>(std::count(p, p + n, '\n'));
    if (enden == 0) enden = static_cast<std::int64_t>(std::count(p, p + n, '\r'));
    const double je_byte = static_cast<double>(enden + 1) / static_cast<double>(n);
    return static_cast<std::int64_t>(je_byte * static_cast<double>(groesse) * 1.03) + 1;
}

// The state of the reading between blocks.
class leser {
public:
    explicit leser(int id) : id_(id), l_(tabelle().zeilen_laenge) {}

    // Takes one block; false when the text ends here (or memory ran out).
    bool nimm(const char* p, std::size_t n) {
        std::size_t pos = 0;
        while (pos < n) {
            if (!offen_ && !cr_zuvor_) {
                pos = nimm_ganze_zeilen(p, pos, n);
                if (pos == n) break;
            }
            const char c = p[pos];
            if (cr_zuvor_) {
                cr_zuvor_ = false;
                if (c == '\n') {
                    ++pos;
                    continue;
                }
            }
            if (ist_zeilenende(c)) {
                if (!offen_ && !oeffne()) return false;
                schliesse(k_ - 1);
                cr_zuvor_ = c == '\r';
                ++pos;
                continue;
            }
            if (!offen_ && !oeffne()) return false;
            if (c == '\0' && nul_zuvor_) {  // two zero bytes end the text
                schliesse(k_ - 2);
                e_.unvollstaendig = true;
                return false;
            }
            // Split only when text follows the L-th character: a line of exactly L stays whole.
            if (k_ == l_ && !teile()) return false;
            nul_zuvor_ = c == '\0';
            std::size_t lauf = 1;
            const std::size_t platz = std::min(static_cast<std::size_t>(l_ - k_), n - pos);
            if (!nul_zuvor_) lauf += gewoehnliche_bytes<true>(p + pos + 1, platz - 1);
            std::memcpy(z_ + k_, p + pos, lauf);
            k_ += static_cast<std::int32_t>(lauf);
            pos += lauf;
        }
        return true;
    }

    roh_ergebnis ende() {
        if (offen_) schliesse(k_ - 1);
        if (e_.zeilen == 0 && !speicher_voll_ && oeffne()) schliesse(-1);  // an empty file gives one empty line
        return e_;
    }

    void setze_erste_zeile() { e_.erste_zeile = letzte_zeile_von(id_) + 1; }
    void melde_lesefehler() { e_.unvollstaendig = true; }

private:
    // Whole lines of the block that need no split and hold no zero byte go
    // straight into free lines of the window, without the general steps
    // below: the common case. Returns where the general way goes on.
    std::size_t nimm_ganze_zeilen(const char* p, std::size_t pos, std::size_t n) {
        intern::freie_zeilen frei = intern::freie_zeilen_am_ende(id_);
        const auto l = static_cast<std::size_t>(l_);
        while (pos < n) {
            const std::size_t k = gewoehnliche_bytes<true>(p + pos, std::min(n - pos, l + 1));
            if (k > l || pos + k == n || p[pos + k] == '\0') break;
            const zeile z = intern::nimm_freie_zeile(frei, static_cast<std::int32_t>(k) - 1);
            if (z == nullptr) break;
            std::memcpy(z, p + pos, k);
            pos += k + 1;
            if (p[pos - 1] == '\r') {
                if (pos == n)
                    cr_zuvor_ = true;
                else if (p[pos] == '\n')
                    ++pos;
            }
        }
        intern::schliesse_anhang(id_, frei);
        e_.zeilen += frei.genommen;
        return pos;
    }

    bool oeffne() {
        const std::int64_t i = intern::haenge_zeile_an(id_, z_);
        if (i < 0) {
            warnung("Nur Speicher fuer Zeilen=" + std::to_string(e_.zeilen));
            e_.unvollstaendig = true;
            speicher_voll_ = true;
            return false;
        }
        ++e_.zeilen;
        i_ = i;
        k_ = 0;
        offen_ = true;
        nul_zuvor_ = false;
        return true;
    }

    // The line was appended by this reading, so its letztpos exists.
    void schliesse(std::int32_t letztpos) {
        tabelle().slots[id_].letztpos[static_cast<std::size_t>(i_)] = std::clamp(letztpos, -1, l_ - 1);
        offen_ = false;
    }

    // The line is full and text follows: a marker line, then a new line.
    bool teile() {
        schliesse(l_ - 1);
        e_.gesplittet = true;
        if (!oeffne()) return false;
        schreibe_an(id_, i_, 0, marker_zeile);
        schliesse(letztpos_von(id_, i_));
        return oeffne();
    }

    int id_;
    std::int32_t l_;
    roh_ergebnis e_;
    std::int64_t i_ = -1;
    zeile z_ = nullptr;
    std::int32_t k_ = 0;
    bool offen_ = false, cr_zuvor_ = false, nul_zuvor_ = false, speicher_voll_ = false;
};

}  // namespace

roh_ergebnis lies_roh(int id, int fd) {
    auto& t = tabelle();
    leser lesen(id);
    lesen.setze_erste_zeile();
    struct stat st {};
    const std::int64_t groesse = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : 0;
    fortschritt anzeige(groesse, fortschritts_schritt);
    plattform::vorleser bloecke(fd);
    std::int64_t gelesen = 0;
    for (bool erster = true;; erster = false) {
        const std::span<const char> block = bloecke.naechster();
        if (block.empty()) break;
        if (erster) t.wachstums_faktor = geschaetzte_zeilen(block.data(), block.size(), groesse) / zeilen_block + 1;
        if (!lesen.nimm(block.data(), block.size())) break;
        anzeige.melde(gelesen += static_cast<std::int64_t>(block.size()));
    }
    if (bloecke.fehler()) lesen.melde_lesefehler();
    t.wachstums_faktor = 1;
    return lesen.ende();
}

}  // namespace zebo::datei_intern
