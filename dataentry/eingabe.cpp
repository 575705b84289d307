/*
 * Handles data entry in the mask's window. The text view passes characters and keys to
 * eingabe_zeichen and eingabe_taste, which act only once eingabe_bereit finds the mode on and the
 * mask checked. Typed bytes overwrite the field under the caret. Return runs verlasse_feld, which
 * checks the value, keeps numbers in zustand().werte by variable number and fills fields that skip
 * rules cover. After the last field the record is appended to the data file or, in edit mode,
 * handed to the record store; the mode flags in zustand() and tabelle() are switched together.
 */
#include "dataentry/eingabe.h"

#include <cmath>
#include <cstdlib>

#include "dataentry/bearbeiten.h"
#include "dataentry/datendatei.h"
#include "dataentry/fenster_maske.h"
#include "dataentry/zustand.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/menue_zustand.h"
#include "dienste/rahmen_dienste.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::dateneingabe {

namespace {

// Character codes of Backspace, Tab, Return and Escape as eingabe_zeichen receives them.
constexpr int code_rueck = 8, code_tab = 9, code_eingabe = 13, code_esc = 27;

// The checks of the modes; editing the data needs data entry, and the
// data-entry window is never run.
void setze_haken(bool eingabe) {
    const plattform::hwnd r = rahmen_fenster();
    if (!r) return;
    plattform::menue_haken(r, IDM_UEBERSCHREIBEMODUS, eingabe);
    plattform::menue_haken(r, IDM_EINFUEGEMODUS, !eingabe);
    maskenmodus_haken(eingabe);
    plattform::menue_aktivieren(r, IDM_DATEN_BEA, eingabe);
    lauf_befehl_aktivieren(false);
}

bool ist_numerisch(const std::string& w) {
    // Only digits, dots and signs pass, so exponents and inner blanks are refused; the order of
    // the characters is not checked.
    return !w.empty() && w.find_first_not_of("0123456789.+-") == std::string::npos;
}

double zahl_von(const std::string& w) {
    if (w.find('.') != std::string::npos) return std::strtod(w.c_str(), nullptr);
    return static_cast<double>(std::strtoll(w.c_str(), nullptr, 10));
}

bool sprung_mit_wert(int v, double wert) {
    for (const sprung_regel& r : zustand().maske.regeln)
        if (r.sprungvar == v && wert == r.wert) return true;
    return false;
}

// The first rule that skips variable v, nullptr when none does.
const sprung_regel* sprung_fuer(int v) {
    const EingabeZustand& z = zustand();
    for (const sprung_regel& r : z.maske.regeln) {
        if (v < r.von_var || v > r.bis_var) continue;
        const double w = z.werte[static_cast<std::size_t>(r.sprungvar)];
        // The jump variable needs a value in the buffer, above kein_wert_im_puffer, that rounds to
        // the rule's value. With a rule for V2 = 1 over V5..V8, entering 1 in V2 makes this return
        // that rule for each of V5 to V8.
        if (w > kein_wert_im_puffer && std::llround(w) == r.wert) return &r;
    }
    return nullptr;
}

void formular_neu() {
    // The buffer is cleared too, so values of the last record cannot set off skip rules in the
    // next one.
    leere_felder();
    leere_wertepuffer();
    gehe_zu_feld(0);
}

// The record is complete: the question, then the file or the record store.
void datensatz_fertig() {
    if (frage("Datensatz speichern?") != plattform::ID_JA) return;
    if (zustand().bearbeiten) {
        // In edit mode the record goes back into the records held in memory, not to the file, and
        // the dialog asks for the next number.
        uebernimm_formular_in_satz();
        formular_neu();
        satz_dialog();
        return;
    }
    if (!speichere_formular()) return;
    formular_neu();
}

// Typing over the character at the caret inside field k.
void tippe_in_feld(int k, unsigned char byte) {
    const feld_ort& f = zustand().felder[static_cast<std::size_t>(k)];
    const AktuelleWerte& a = tabelle().akt;
    // p is the caret's column counted from 1, as crs_spalte counts from 0; the field's characters
    // lie at spalte + 1 to spalte + breite, so a larger p means the caret is on "]".
    const int p = a.crs_spalte + 1;
    if (p > f.spalte + f.breite) {
        plattform::piep();
        return;
    }
    schreibe_an(zustand().fenster, f.zeile, p, std::string(1, static_cast<char>(byte)));
    zeilen_maler(zustand().fenster, f.zeile, f.zeile);
    // The caret then moves one place right, since setze_cursor takes the column counted from 0.
    setze_cursor(zustand().fenster, f.zeile, p, sicht::folgt(true));
}

// Removes the character at column p of field k: the rest moves left, a blank before "]".
void loesche_in_feld(int k, int p) {
    const feld_ort& f = zustand().felder[static_cast<std::size_t>(k)];
    if (p <= f.spalte || p > f.spalte + f.breite) return;
    std::string t = feld_text(static_cast<std::size_t>(k));
    // Example: a field at spalte 10 holding "abcd" with p = 12 loses "b", and setze_feld_text pads
    // "acd" to the width.
    t.erase(static_cast<std::size_t>(p - f.spalte - 1), 1);
    setze_feld_text(static_cast<std::size_t>(k), t);
}

int byte_von(int code) {
    if (code < 32 || code == 127) return -1;
    if (code < 128) return code;
    std::string utf8;
    // Characters arrive as Unicode code points; the window's code page decides the byte.
    if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        return -1;
    }
    const std::string b = utf8_nach_text(utf8, einstellungen().ansi_modus);
    // Example: U+00E4 becomes C3 A4 and must convert to a single byte; a "?" result is refused,
    // and a typed "?" never gets here, being below 128.
    return b.size() == 1 && b != "?" ? static_cast<unsigned char>(b[0]) : -1;
}

// The mode came on by the window's activation: it needs the check first.
bool eingabe_bereit(int id) {
    const EingabeZustand& z = zustand();
    if (!z.geladen || id != z.fenster || !tabelle().dateneingabe_modus) return false;
    if (z.eingabe_an) return true;
    return schalte_eingabe_ein();
}

}  // namespace

bool schalte_eingabe_ein(bool nachpruefen) {
    EingabeZustand& z = zustand();
    auto& t = tabelle();
    if (nachpruefen) {
        // The program file is written only when the check passed; either failure leaves every flag
        // off and insert mode on.
        if (!pruefe_fenster_maske(z.fenster, pruef_anlass::nachpruefen) || !schreibe_programm_datei(z.maske)) {
            z.eingabe_an = false;
            t.dateneingabe_modus = false;
            t.einfuegemodus = true;
            setze_haken(false);
            return false;
        }
    }
    z.eingabe_an = true;
    t.dateneingabe_modus = true;
    t.schreibsperre = false;
    t.einfuegemodus = false;
    setze_haken(true);
    leere_wertepuffer();
    gehe_zu_feld(0);
    return true;
}

void schalte_eingabe_aus() {
    EingabeZustand& z = zustand();
    z.eingabe_an = false;
    auto& t = tabelle();
    t.dateneingabe_modus = false;
    t.einfuegemodus = true;
    setze_haken(false);
}

void schalte_eingabe_um() {
    if (zustand().eingabe_an && tabelle().dateneingabe_modus) {
        // Edit mode holds records that only "Ende" may write or drop.
        if (zustand().bearbeiten) {
            warnung("Beenden Sie zuerst das Bearbeiten der Daten\nmit \"Ende\" im Dialog \"Lese Datensatz\".");
            satz_dialog();
            return;
        }
        schalte_eingabe_aus();
    } else {
        schalte_eingabe_ein();
    }
}

bool speichere_formular() {
    const EingabeZustand& z = zustand();
    datensatz satz;
    for (std::size_t k = 0; k < z.felder.size(); ++k) {
        std::string w = feld_text(k);
        // In ANSI mode the text is converted to OEM bytes before it is formatted, so the file
        // holds OEM bytes.
        if (einstellungen().ansi_modus) ansi_nach_oem(w);
        satz.push_back(wert_fuer_datei(z.maske.var(static_cast<int>(k) + 1), w));
    }
    if (haenge_an(z.maske.datendatei, datensatz_text(satz))) return true;
    plattform::piep();
    warnung("Kann Datendatei " + z.maske.datendatei + "\nnicht oeffnen.");
    return false;
}

bool verlasse_feld(int k) {
    EingabeZustand& z = zustand();
    if (k < 0 || k >= static_cast<int>(z.felder.size())) {
        warnung("Variablennummer steht nicht links\ndes Eingabefeldes");
        return false;
    }
    const int v = k + 1;
    const variablen_def& d = z.maske.var(v);
    std::string wert = getrimmt(feld_text(static_cast<std::size_t>(k)));
    if (wert.empty()) {
        // An empty field takes its variable's missing-value code, shown in the field too, and is
        // then checked like a typed value.
        wert = std::to_string(d.kein_wert_kode);
        setze_feld_text(static_cast<std::size_t>(k), wert + "  ");
    }
    if (d.ist_zahl()) {
        if (!ist_numerisch(wert)) {
            plattform::piep();
            warnung("V" + std::to_string(v) +
                    " ist als Zahlenvariable definiert.\nEs wurde aber eine Zeichenvariable eingegeben");
            return false;
        }
        const double x = zahl_von(wert);
        z.werte[static_cast<std::size_t>(v)] = x;
        // Bounds apply only to zahl_mit_pruefung. With UG 1, OG 5 and KW 9, the values 1 to 5 and
        // 9 pass, and 7 passes only when a skip rule of this variable waits for 7.
        if (d.var_typ == zahl_mit_pruefung && (x < d.untergrenze || x > d.obergrenze) && x != d.kein_wert_kode &&
            !sprung_mit_wert(v, x)) {
            plattform::piep();
            const std::string sv = std::to_string(v);
            warnung("Fuer V" + sv + " wurde ein nicht erlaubter\nWert eingegeben.\nUG" + sv + "=" +
                    std::to_string(d.untergrenze) + ", OG" + sv + "=" + std::to_string(d.obergrenze) +
                    ", KW=" + std::to_string(d.kein_wert_kode));
            return false;
        }
    }
    // On to the next field that no skip rule fills.
    for (int n = k + 1; n < static_cast<int>(z.felder.size()); ++n) {
        const sprung_regel* r = sprung_fuer(n + 1);
        if (!r) {
            gehe_zu_feld(static_cast<std::size_t>(n));
            return true;
        }
        // The skipped field gets the rule's code in the form and in the buffer, so a later rule
        // can test it as its jump variable.
        setze_feld_text(static_cast<std::size_t>(n), std::to_string(r->kode) + " ");
        z.werte[static_cast<std::size_t>(n) + 1] = r->kode;
    }
    datensatz_fertig();
    return true;
}

bool eingabe_zeichen(int id, int code) {
    if (!eingabe_bereit(id)) return false;
    if (code == code_esc) return false;
    const int k = feld_am_cursor();
    if (code == code_eingabe) {
        if (k >= 0) verlasse_feld(k);
        else warnung("Kein Eingabefeld. Sperre mit F4 aufheben.");
        return true;
    }
    if (code == code_tab) return true;
    if (k < 0) {
        warnung("Kein Eingabefeld. Sperre mit F4 aufheben.");
        return true;
    }
    if (code == code_rueck) {
        const int p = tabelle().akt.crs_spalte + 1;
        const feld_ort& f = zustand().felder[static_cast<std::size_t>(k)];
        // Only a field character left of the caret is removed, and the caret goes onto its place;
        // at the field's first character Backspace does nothing.
        if (p - 1 > f.spalte) {
            loesche_in_feld(k, p - 1);
            setze_cursor(id, f.zeile, p - 2, sicht::folgt(true));
        }
        return true;
    }
    const int byte = byte_von(code);
    if (byte < 0) {
        plattform::piep();
        return true;
    }
    tippe_in_feld(k, static_cast<unsigned char>(byte));
    return true;
}

bool eingabe_taste(int id, int taste) {
    if (!eingabe_bereit(id)) return false;
    if (taste == plattform::TASTE_EINFG) return true;  // data entry always overwrites
    if (taste != plattform::TASTE_ENTF) return false;
    const int k = feld_am_cursor();
    if (k < 0) {
        warnung("Kein Eingabefeld. Sperre mit F4 aufheben.");
        return true;
    }
    loesche_in_feld(k, tabelle().akt.crs_spalte + 1);
    return true;
}

}  // namespace zebo::dateneingabe
