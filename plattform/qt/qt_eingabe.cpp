/*
 * Translates Qt keyboard, mouse and wheel events into platform messages delivered through
 * kern::liefere. Keys become virtual key numbers through fixed ranges and the sondertasten table,
 * with number-pad keys set apart, and a key press is followed by one N_ZEICHEN per character it
 * types. Every delivery first updates mods_jetzt, the modifier state after the event, which
 * aktuelle_modifikatoren reports to code asking outside an event. Mouse messages carry button and
 * modifier flags in wp and the position in lp.
 */
#include "plattform/qt/qt_eingabe.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "plattform/kern/kern.h"

namespace plattform::qt {
namespace {

// Shared by all windows; it reflects the last event delivered, not a live query of the keyboard.
int mods_jetzt = 0;

// One Qt key and its platform number; several Qt keys may share a number, as Key_Plus and
// Key_Asterisk do.
struct taste_paar {
    int qt;
    int vk;
};

// Keys without a letter or digit; the German punctuation keys keep the
// numbers the classic platform gives them on a German keyboard.
constexpr taste_paar sondertasten[] = {
    {Qt::Key_Backspace, TASTE_RUECK}, {Qt::Key_Tab, TASTE_TAB},       {Qt::Key_Backtab, TASTE_TAB},
    {Qt::Key_Return, TASTE_EINGABE},  {Qt::Key_Enter, TASTE_EINGABE}, {Qt::Key_Shift, TASTE_SHIFT},
    {Qt::Key_Control, TASTE_STRG},    {Qt::Key_Alt, TASTE_ALT},       {Qt::Key_AltGr, TASTE_ALT},
    {Qt::Key_Pause, 0x13},            {Qt::Key_CapsLock, 0x14},       {Qt::Key_Escape, TASTE_ESC},
    {Qt::Key_Space, TASTE_LEER},      {Qt::Key_PageUp, TASTE_BILD_HOCH},
    {Qt::Key_PageDown, TASTE_BILD_RUNTER}, {Qt::Key_End, TASTE_ENDE}, {Qt::Key_Home, TASTE_POS1},
    {Qt::Key_Left, TASTE_LINKS},      {Qt::Key_Up, TASTE_HOCH},       {Qt::Key_Right, TASTE_RECHTS},
    {Qt::Key_Down, TASTE_RUNTER},     {Qt::Key_Print, 0x2C},          {Qt::Key_Insert, TASTE_EINFG},
    {Qt::Key_Delete, TASTE_ENTF},     {Qt::Key_Menu, 0x5D},           {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},       {Qt::Key_Udiaeresis, 0xBA},     {Qt::Key_Plus, 0xBB},
    {Qt::Key_Asterisk, 0xBB},         {Qt::Key_Comma, 0xBC},          {Qt::Key_Semicolon, 0xBC},
    {Qt::Key_Minus, 0xBD},            {Qt::Key_Underscore, 0xBD},     {Qt::Key_Period, 0xBE},
    {Qt::Key_Colon, 0xBE},            {Qt::Key_NumberSign, 0xBF},     {Qt::Key_Apostrophe, 0xBF},
    {Qt::Key_Odiaeresis, 0xC0},       {Qt::Key_ssharp, 0xDB},         {Qt::Key_Question, 0xDB},
    {Qt::Key_AsciiCircum, 0xDC},      {Qt::Key_Dead_Circumflex, 0xDC}, {Qt::Key_Dead_Acute, 0xDD},
    {Qt::Key_Dead_Grave, 0xDD},       {Qt::Key_Adiaeresis, 0xDE},     {Qt::Key_Less, 0xE2},
    {Qt::Key_Greater, 0xE2},
};

// AltGr is not listed, so its press still goes on to character translation.
bool ist_modifikator_taste(int qt_taste) {
    return qt_taste == Qt::Key_Shift || qt_taste == Qt::Key_Control || qt_taste == Qt::Key_Alt;
}

// The modifier key itself is not yet (press) or still (release) in the event's
// modifiers on some platforms; the state after the event is what counts.
int mods_nach(const QKeyEvent& e, bool runter) {
    int m = als_modifikatoren(e.modifiers());
    int eigene = e.key() == Qt::Key_Shift ? MOD_SHIFT
                 : e.key() == Qt::Key_Control ? MOD_STRG
                 : e.key() == Qt::Key_Alt ? MOD_ALT : 0;
    // Example: pressing Shift while the event reports no modifiers gives MOD_SHIFT, and releasing
    // it while the event still reports Shift clears it.
    return runter ? (m | eigene) : (m & ~eigene);
}

lparam maus_lage(const QPointF& p) {
    // Fractions are truncated toward zero; x goes in the low half and y in the high half.
    return mache_lparam(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

}  // namespace

int virtuelle_taste(int qt_taste) {
    // The three ranges rely on Qt's codes being consecutive; Key_C, for example, gives TASTE_A +
    // 2. A key in no range and not in the table gives 0.
    if (qt_taste >= Qt::Key_0 && qt_taste <= Qt::Key_9) return TASTE_0 + (qt_taste - Qt::Key_0);
    if (qt_taste >= Qt::Key_A && qt_taste <= Qt::Key_Z) return TASTE_A + (qt_taste - Qt::Key_A);
    if (qt_taste >= Qt::Key_F1 && qt_taste <= Qt::Key_F24) return TASTE_F1 + (qt_taste - Qt::Key_F1);
    for (const auto& p : sondertasten)
        if (p.qt == qt_taste) return p.vk;
    return 0;
}

std::vector<char32_t> zeichen_codes(int qt_taste, Qt::KeyboardModifiers mods, const QString& text) {
    const bool strg = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (strg && !alt) {
        // Ctrl with a letter gives its control code, from 1 for A to 26 for Z, so Ctrl+C gives 3;
        // Ctrl with any other key types nothing.
        if (qt_taste >= Qt::Key_A && qt_taste <= Qt::Key_Z)
            return {static_cast<char32_t>(qt_taste - Qt::Key_A + 1)};
        return {};
    }
    // Alt alone types nothing, while Ctrl and Alt together fall through to the key's text.
    if (alt && !strg) return {};
    switch (qt_taste) {  // keys whose text differs between platforms
        case Qt::Key_Return:
        case Qt::Key_Enter: return {U'\r'};
        case Qt::Key_Backspace: return {U'\b'};
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return {U'\t'};
        case Qt::Key_Escape: return {U'\x1b'};
        case Qt::Key_Delete: return {};
        default: break;
    }
    std::vector<char32_t> r;
    // Control characters below 0x20 and DEL are dropped; a key without text gives an empty list.
    for (char32_t c : text.toUcs4())
        if (c >= 0x20 && c != 0x7f) r.push_back(c);
    return r;
}

int als_modifikatoren(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= MOD_SHIFT;
    if (m & Qt::ControlModifier) r |= MOD_STRG;
    if (m & Qt::AltModifier) r |= MOD_ALT;
    return r;
}

wparam maus_flags(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers m) {
    wparam r = 0;
    if (knoepfe & Qt::LeftButton) r |= MK_LINKS;
    if (knoepfe & Qt::RightButton) r |= MK_RECHTS;
    if (m & Qt::ShiftModifier) r |= MK_SHIFT;
    // Only the left and right buttons are reported.
    if (m & Qt::ControlModifier) r |= MK_STRG;
    if (m & Qt::AltModifier) r |= MK_ALT;
    return r;
}

int aktuelle_modifikatoren() { return mods_jetzt; }

// The digits and the decimal separator of the number pad have keys of their
// own, as on the classic platform (table frames are drawn with them).
int ziffernblock_taste(const QKeyEvent& e, int vk) {
    if (!(e.modifiers() & Qt::KeypadModifier)) return vk;
    // Example: Key_5 with KeypadModifier gives TASTE_ZIFFERNBLOCK_0 + 5; both separator keys share
    // one number, and other pad keys keep vk.
    if (e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9) return TASTE_ZIFFERNBLOCK_0 + (e.key() - Qt::Key_0);
    if (e.key() == Qt::Key_Comma || e.key() == Qt::Key_Period) return TASTE_ZIFFERNBLOCK_KOMMA;
    return vk;
}

void liefere_taste(hwnd h, const QKeyEvent& e, bool runter) {
    mods_jetzt = mods_nach(e, runter);
    const bool mit_alt = (e.modifiers() & Qt::AltModifier) || e.key() == Qt::Key_Alt;
    // Alt without Ctrl makes it a system key; Ctrl+Alt is delivered as a normal key.
    const bool system = mit_alt && !(e.modifiers() & Qt::ControlModifier);
    const int vk = ziffernblock_taste(e, virtuelle_taste(e.key()));
    if (!runter) {
        kern::liefere(h, system ? N_SYSTASTE_HOCH : N_TASTE_HOCH, vk, 0);
        return;
    }
    // lp is 1 for an auto-repeated press and 0 otherwise.
    kern::liefere(h, system ? N_SYSTASTE_RUNTER : N_TASTE_RUNTER, vk, e.isAutoRepeat() ? 1 : 0);
    // Shift, Ctrl and Alt produce no characters.
    if (ist_modifikator_taste(e.key())) return;
    for (char32_t c : zeichen_codes(e.key(), e.modifiers(), e.text())) {
        if (!ist_fenster(h)) return;  // the key may have closed the window
        kern::liefere(h, N_ZEICHEN, static_cast<wparam>(c), 0);
    }
}

void liefere_maus(hwnd h, const QMouseEvent& e, bool doppelklick_erlaubt) {
    mods_jetzt = als_modifikatoren(e.modifiers());
    const wparam flags = maus_flags(e.buttons(), e.modifiers());
    const lparam lage = maus_lage(e.position());
    const bool links = e.button() == Qt::LeftButton;
    const bool rechts = e.button() == Qt::RightButton;
    unsigned msg = 0;
    switch (e.type()) {
        case QEvent::MouseMove: msg = N_MAUS_BEWEGUNG; break;
        case QEvent::MouseButtonPress:
            if (links) msg = N_MAUS_LINKS_RUNTER;
            if (rechts) msg = N_MAUS_RECHTS_RUNTER;
            break;
        case QEvent::MouseButtonRelease:
            if (links) msg = N_MAUS_LINKS_HOCH;
            if (rechts) msg = N_MAUS_RECHTS_HOCH;
            break;
        case QEvent::MouseButtonDblClick:
            // Without double-click permission the second click arrives as another press, and a
            // right double click is always a press. Middle and other buttons leave msg at 0, and
            // nothing is delivered.
            if (links) msg = doppelklick_erlaubt ? N_MAUS_LINKS_DOPPEL : N_MAUS_LINKS_RUNTER;
            if (rechts) msg = N_MAUS_RECHTS_RUNTER;
            break;
        default: break;
    }
    if (msg != 0) kern::liefere(h, msg, flags, lage);
}

void liefere_rad(hwnd h, const QWheelEvent& e) {
    mods_jetzt = als_modifikatoren(e.modifiers());
    // Only the vertical part counts, so a purely horizontal scroll sends nothing; the delta is
    // passed on as Qt gives it, in eighths of a degree.
    const int delta = e.angleDelta().y();
    if (delta != 0) kern::liefere(h, N_RAD, delta, maus_lage(e.position()));
}

}  // namespace plattform::qt
