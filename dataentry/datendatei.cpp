/*
 * Writes and reads the records of a data file as text. wert_fuer_datei turns a field's text into a
 * file value, datensatz_text joins a record's values into lines, and lies_datensaetze splits the
 * file's text back into records of n values. The file functions work on whole files through POSIX
 * calls. lies_datei reads everything, haenge_an appends one record and cuts the file back when
 * that fails, and schreibe_neu replaces a file through a temporary file and a rename.
 */
#include "dataentry/datendatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "dataentry/piep_meldung.h"

namespace zebo::dateneingabe {

namespace {

// A write may store fewer bytes than asked, so the loop goes on from where it stopped; an
// interrupted call is repeated, and an error or a write of zero bytes ends with false.
bool schreibe_alles(int fd, const std::string& text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// Appends a quoted value longer than a line word by word; a blank where the
// line breaks becomes the line break (the reader reads it back as a blank).
void haenge_lang_an(std::string& text, std::string& zeile, const std::string& wert) {
    std::size_t i = 0;
    while (i <= wert.size()) {
        std::size_t e = wert.find(' ', i);
        if (e == std::string::npos) e = wert.size();
        const std::string wort = wert.substr(i, e - i);
        if (i > 0) {
            // The blank before the word counts. With a line of 75 characters and a word of 3, 75 +
            // 1 + 3 = 79 passes 78, so the line is closed and the word starts the next one without
            // that blank. A single word longer than a line is never split.
            if (zeile.size() + 1 + wort.size() > max_zeilen_laenge) {
                text += zeile + "\r\n";
                zeile.clear();
            } else {
                zeile += ' ';
            }
        }
        zeile += wort;
        i = e + 1;
    }
    zeile += ' ';
}

}  // namespace

std::string getrimmt(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string wert_fuer_datei(const variablen_def& d, const std::string& feld_text) {
    std::string w = getrimmt(feld_text);
    // An empty field is written as the unquoted missing-value code, for a character variable too.
    if (w.empty()) return std::to_string(d.kein_wert_kode);
    if (d.ist_zahl()) return w;
    for (char& c : w)
        if (c == '\'' || c == '"') c = '^';
    return "'" + w + "'";
}

std::string wert_fuer_feld(const std::string& wert) {
    if (wert.size() >= 2 && wert.front() == '\'' && wert.back() == '\'') return wert.substr(1, wert.size() - 2);
    if (!wert.empty() && wert.front() == '\'') return wert.substr(1);
    return wert;
}

std::string datensatz_text(const datensatz& werte) {
    std::string text, zeile;
    for (const std::string& w : werte) {
        // A value stays on the current line only if it fits with its blank: a line of 70
        // characters and a value of 8 need 79, so the line is closed first. An empty line is never
        // closed, so an unquoted value longer than a line stands alone on one.
        if (!zeile.empty() && zeile.size() + w.size() + 1 > max_zeilen_laenge) {
            text += zeile + "\r\n";
            zeile.clear();
        }
        // Only a quoted value is broken, since the reader turns a line break inside quotes back
        // into a blank; w is not empty here, its size being above 77.
        if (w.size() + 1 > max_zeilen_laenge && w.front() == '\'') haenge_lang_an(text, zeile, w);
        else zeile += w + " ";
    }
    return text + zeile + "\r\n";
}

bool lies_datensaetze(const std::string& inhalt, int n, int max_saetze, std::vector<datensatz>& saetze) {
    saetze.clear();
    datensatz satz;
    bool zu_lang = false;
    std::size_t i = 0;
    const std::size_t ende = inhalt.size();
    auto zeilen_ende = [&](std::size_t p) { return inhalt[p] == '\n' || inhalt[p] == '\r'; };
    while (i < ende) {
        const char c = inhalt[i];
        if (c == ' ' || c == '\t' || c == '\0' || zeilen_ende(i)) {
            ++i;
            continue;
        }
        std::string wert;
        if (c == '\'') {
            // A line break inside the quotes stands for one blank.
            std::size_t e = inhalt.find('\'', i + 1);
            e = e == std::string::npos ? ende : e + 1;
            wert.assign(inhalt, i, e - i);
            i = e;
            std::size_t k = 0;
            for (std::size_t p = 0; p < wert.size(); ++p) {
                // A CR LF pair is folded first, so one line break written by datensatz_text
                // becomes exactly one blank, not two.
                if (wert[p] == '\r' && p + 1 < wert.size() && wert[p + 1] == '\n') ++p;
                wert[k++] = wert[p] == '\r' || wert[p] == '\n' ? ' ' : wert[p];
            }
            wert.resize(k);
        } else {
            const std::size_t anfang = i;
            while (i < ende && inhalt[i] != ' ' && inhalt[i] != '\t' && !zeilen_ende(i)) ++i;
            wert.assign(inhalt, anfang, i - anfang);
        }
        satz.push_back(std::move(wert));
        // A record is not bound to a line: until it has n values, values from the following lines
        // go on filling it.
        if (static_cast<int>(satz.size()) < n) continue;
        // The record is complete: the rest of its line is dropped.
        while (i < ende && !zeilen_ende(i)) {
            // Only characters other than blanks and tabs after the nth value mark the record as
            // too long; every value is written with a trailing blank anyway.
            if (inhalt[i] != ' ' && inhalt[i] != '\t') zu_lang = true;
            ++i;
        }
        // The check comes before the push, so with max_saetze 3 a fourth record stops loading and
        // saetze keeps the first three.
        if (max_saetze > 0 && static_cast<int>(saetze.size()) >= max_saetze) {
            piep_meldung("Zu viele Datensaetze. \nErhoehe Datsatzahl in der Eingabemaske");
            return false;
        }
        saetze.push_back(std::move(satz));
        satz = datensatz();
        satz.reserve(static_cast<std::size_t>(n));
        if (zu_lang) {
            piep_meldung("Datensatz " + std::to_string(saetze.size()) + " zu lang!\nDatensatz wird abgeschitten.");
            zu_lang = false;
        }
    }
    if (!satz.empty()) {
        if (max_saetze > 0 && static_cast<int>(saetze.size()) >= max_saetze) {
            piep_meldung("Zu viele Datensaetze. \nErhoehe Datsatzahl in der Eingabemaske");
            return false;
        }
        saetze.push_back(std::move(satz));
        piep_meldung("Datensatz " + std::to_string(saetze.size()) + " zu kurz!");
    }
    return true;
}

bool lies_datei(const std::string& pfad, std::string& inhalt) {
    inhalt.clear();
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
    return ::close(fd) == 0;
}

bool haenge_an(const std::string& pfad, const std::string& text) {
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The size from fstat is the file's length before this record, the length it is cut back to;
    // fsync counts towards success, so true means the record reached the disk.
    const bool gut = schreibe_alles(fd, text) && ::fsync(fd) == 0;
    // A record written only in part would shift every later one: it goes again.
    if (!gut && ::ftruncate(fd, st.st_size) != 0) {
        ::close(fd);
        return false;
    }
    return ::close(fd) == 0 && gut;
}

bool schreibe_neu(const std::string& pfad, const std::string& text) {
    struct stat alt {};
    const bool gab_es = ::stat(pfad.c_str(), &alt) == 0;
    if (gab_es && !S_ISREG(alt.st_mode)) return false;
    // The temporary file lies in the same folder as the target, so rename only swaps the directory
    // entry and the name always leads to the whole old or the whole new text.
    std::string vorlage = pfad + ".XXXXXX";
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) return false;
    bool gut = schreibe_alles(fd, text);
    // The temporary file is private; the file keeps the old one's bits, a new one the usual ones.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    // umask can only be read by setting it, so it is set to 0 and at once restored; 0666 without
    // the masked bits is what a newly created file would get.
    if (gut) gut = ::fchmod(fd, gab_es ? (alt.st_mode & 07777) : (0666 & ~maske)) == 0;
    // fsync comes before the rename, so the name never points at text not yet on disk.
    gut = gut && ::fsync(fd) == 0;
    gut = ::close(fd) == 0 && gut;
    gut = gut && ::rename(vorlage.c_str(), pfad.c_str()) == 0;
    // On any failure only the temporary file is removed; the target has not been touched.
    if (!gut) ::unlink(vorlage.c_str());
    return gut;
}

}  // namespace zebo::dateneingabe
