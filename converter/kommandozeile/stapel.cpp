/*
 * Runs the parsed jobs, one after another, through the same conversions that the dialogs use.
 * werte_aus checks the call, einstellungen_fuer turns the call and one job into the dialog
 * settings, and wandle_um runs the SPSS or Excel conversion with an umgebung whose message boxes
 * write to the error stream. Later jobs still run after one has failed, and the exit status is the
 * largest job result.
 */
#include "converter/kommandozeile/stapel.h"

#include <algorithm>
#include <functional>

#include "converter/dateinamen.h"
#include "converter/excel_leser.h"
#include "converter/kommandozeile/argumente.h"
#include "converter/konvertierung.h"
#include "converter/spss_leser.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::zebosps {

namespace {

using konverter::konverter_einstellungen;

// Errors go to standard error; the closing message, which tells a window user
// what to click, is not for the shell: the files written are printed instead.
struct fehler_ausgabe : konverter::meldungen {
    explicit fehler_ausgabe(std::ostream& s) : strom(s) {}
    int zeige(const std::string& titel, const std::string& text, int art) override {
        // Errors and warnings are printed; every box is answered with 1 at once, without waiting
        // for a user.
        if (art != konverter::art_mitteilung) strom << titel << ": " << text << '\n' << std::flush;
        return 1;
    }
    std::ostream& strom;
};

// The settings of one job: the call's fields, its own files and derived names.
bool einstellungen_fuer(const aufruf& a, const auftrag& job, konverter_einstellungen& e, konverter::meldungen& m) {
    e = a.einstellungen;
    const bool spss = job.art == auftrag_art::spss;
    // The call keeps a name source for each kind, since the two options use different words for
    // it.
    e.namensquelle = spss ? a.spss_namensquelle : a.excel_namensquelle;
    // The derived program name comes from the SPSS data file or from the Excel text.
    const std::string& benennend = spss ? job.daten : job.eingabe;
    const auto abgeleitet = konverter::programm_name(benennend);
    // A path refused by setze_pfad, or a program name that cannot be derived, gives the same "name
    // too long" box and ends this job.
    const bool passt = konverter::setze_pfad(e.eingabedatei, job.eingabe) &&
                       konverter::setze_pfad(e.datendatei, job.daten) &&
                       (a.programm.empty() ? abgeleitet.has_value()
                                           : konverter::setze_pfad(e.programmdatei, a.programm));
    if (!passt) {
        m.zeige(konverter::titel_fehler, konverter::text_name_zu_lang, konverter::art_fehler);
        return false;
    }
    // Assigned only after the check, because abgeleitet holds a value only when the check passed
    // with no --programm given.
    if (a.programm.empty()) e.programmdatei = *abgeleitet;
    return true;
}

// The progress line of a conversion: redrawn in place, ended with a line feed.
std::function<void(int)> fortschritts_zeile(std::ostream& fehler, const std::string& eingabe) {
    // The stream is captured by reference and the file name by copy, so the stream must outlive
    // the returned function.
    return [&fehler, eingabe](int prozent) {
        if (prozent < 0)
            fehler << '\n' << std::flush;
        else
            fehler << "\rzebosps: " << eingabe << ": " << prozent << " %" << std::flush;
    };
}

int wandle_um(const aufruf& a, const auftrag& job, std::ostream& aus, std::ostream& fehler, bool terminal) {
    fehler_ausgabe meldungen(fehler);
    konverter_einstellungen e;
    if (!einstellungen_fuer(a, job, e, meldungen)) return konverter::ergebnis_fehler;
    // Texts are handed to ansi_nach_oem for the OEM code page.
    konverter::umgebung u{meldungen, nullptr, [](std::string& text) { ansi_nach_oem(text); }, {}, {}, {}};
    if (terminal) u.fortschritt = fortschritts_zeile(fehler, job.eingabe);
    const int ergebnis =
        job.art == auftrag_art::spss ? konverter::konvertiere_spss(e, u) : konverter::konvertiere_excel(e, u);
    // Every code other than success, ergebnis_kein_speicher included, becomes exit status 1.
    if (ergebnis != konverter::ergebnis_erfolg) return 1;
    // Printed only on success: the program file, then the data file, each on its own line.
    aus << e.programmdatei << '\n' << e.datendatei << '\n' << std::flush;
    return 0;
}

}  // namespace

int zebosps_kommandozeile(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                          bool fehler_ist_terminal) {
    const auswertung aw = werte_aus(argumente);
    if (!aw.fehler.empty()) {
        fehler << "zebosps: " << aw.fehler << "\n\n" << verwendung;
        return status_falsche_argumente;
    }
    if (aw.ergebnis.hilfe) {
        aus << verwendung;
        return 0;
    }
    // A failed job does not stop the later ones; the largest status of all jobs is returned.
    int schlimmster = 0;
    for (const auftrag& job : aw.ergebnis.auftraege)
        schlimmster = std::max(schlimmster, wandle_um(aw.ergebnis, job, aus, fehler, fehler_ist_terminal));
    return schlimmster;
}

}  // namespace zebo::zebosps
