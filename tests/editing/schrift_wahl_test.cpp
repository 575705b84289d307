// "Zeichensatz auswählen": the font dialog, the question for a proportional
// font, and the settings the choice goes into.
#include "dienste/einstellungen.h"
#include "resources/befehle.h"
#include "tests/editing/formatieren_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

class SchriftWahl : public FormatUmgebung {
protected:
    static void waehle(const std::string& name, int punkte, bool fest) {
        kopflos::skript_schrift_dialog([=](schrift_dialog_wahl& w) {
            EXPECT_FALSE(w.nur_feste_breite);  // every font is offered; a proportional one is asked about
            w.name = name;
            w.punkte = punkte;
            w.gewicht = 400;
            w.feste_breite = fest;
            return true;
        });
    }
};

TEST_F(SchriftWahl, FesteSchriftWirdGenommenProportionaleNurNachFrage) {
    oeffne({"x"});
    waehle("DejaVu Sans Mono", 12, true);
    befehl(IDM_ZEICHENSATZ);
    EXPECT_EQ(einstellungen().schrift_art, 3);
    EXPECT_EQ(text_schrift_wahl().name, "DejaVu Sans Mono");
    EXPECT_EQ(einstellungen().schrift_groesse, 12);

    const std::size_t boxen = box_zahl();
    waehle("DejaVu Sans", 10, false);
    kopflos::antworte(ID_NEIN);
    befehl(IDM_ZEICHENSATZ);
    EXPECT_EQ(box_zahl(), boxen + 1);
    EXPECT_EQ(letzte_box(), "Sie wollen einen proportinalen Font laden. Der Zebo-Editor kann Ihren Text zwar "
                            "darstellen, aber nicht bearbeiten\n\nWollen Sie den Font trotzdem laden ?");
    EXPECT_EQ(text_schrift_wahl().name, "DejaVu Sans Mono");

    waehle("DejaVu Sans", 10, false);
    kopflos::antworte(ID_JA);
    befehl(IDM_ZEICHENSATZ);
    EXPECT_EQ(text_schrift_wahl().name, "DejaVu Sans");
    EXPECT_EQ(einstellungen().schrift_groesse, 10);

    // A name the settings line cannot carry is refused, never cut.
    waehle(std::string(40, 'S'), 10, true);
    befehl(IDM_ZEICHENSATZ);
    EXPECT_EQ(text_schrift_wahl().name, "DejaVu Sans");
}

}  // namespace
}  // namespace zebo::test
