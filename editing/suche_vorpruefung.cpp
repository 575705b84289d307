#include "editing/suche_vorpruefung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "dienste/einstellungen.h"

namespace zebo::editieren {

namespace {

// Every line of a loaded text is a piece of the file's bytes, except the
// "@@@@@" lines that mark a split over-long line.
bool passt_in_marke(const std::string& pflicht) {
    return pflicht.size() <= 5 && std::all_of(pflicht.begin(), pflicht.end(), [](char c) { return c == '@'; });
}

bool lies_ganz(const std::string& pfad, std::string& puffer) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool gut = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (gut) {
        puffer.resize(static_cast<std::size_t>(st.st_size));
        std::size_t gelesen = 0;
        while (gut && gelesen < puffer.size()) {
            const ssize_t n = ::read(fd, puffer.data() + gelesen, puffer.size() - gelesen);
            if (n < 0 && errno == EINTR) continue;
            gut = n > 0;
            if (gut) gelesen += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return gut;
}

}  // namespace

vorpruefung::vorpruefung(const such_muster& m) : muster_(m), pflicht_(pflicht_texte(m)) {
    // In ANSI mode a load converts the bytes: only the loaded text can tell.
    aktiv_ = !pflicht_.empty() && !einstellungen().ansi_modus &&
             std::none_of(pflicht_.begin(), pflicht_.end(), passt_in_marke);
}

bool vorpruefung::ohne_fund(const std::string& pfad) {
    if (!aktiv_ || !lies_ganz(pfad, puffer_)) return false;
    // The load turns the save marks of the first two lines into blanks and
    // converts a text saved in ANSI ("+"): there the loaded text decides.
    std::size_t kopf_ende = 0;
    for (int zeile = 0; zeile < 2 && kopf_ende < puffer_.size(); ++zeile) {
        const auto lf = puffer_.find('\n', kopf_ende);
        kopf_ende = lf == std::string::npos ? puffer_.size() : lf + 1;
    }
    std::string kopf = puffer_.substr(0, kopf_ende);
    if (kopf.find('+') != std::string::npos) return false;
    std::replace(kopf.begin(), kopf.end(), '*', ' ');
    return !enthaelt_einen(muster_, pflicht_, kopf) && !enthaelt_einen(muster_, pflicht_, puffer_);
}

}  // namespace zebo::editieren
