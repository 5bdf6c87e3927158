#include "screen/critical_error_box.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "language/language.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "screen/display_flags.h"
#include "screen/local_text.h"
#include "screen/menu.h"
#include "screen/spoken_text.h"
#include "screen/text_output.h"
#include "screen/text_places.h"
#include "screen/text_window.h"

namespace screen {

namespace {

struct CriticalErrors {
    // The error value the failed operation reports; the buttons set it and it
    // is kept from one error to the next.
    std::uint8_t resultValue = 2;
    // Faults are answered without the box (answerFaultsUnseen).
    bool unseen = false;
};

CriticalErrors criticalErrors;

// The box's texts are its Czech, the program's own in English too: their
// Czech is the key of the catalogues, which keep it in Czech and translate it
// for other languages. Each text comes in the form for the program's glyph
// set and in one for the standard PC glyphs, which lack most Czech letters.
struct ModeTexts {
    std::string_view plain;
    std::string_view glyph;
};

// The text of the display in use, in the language in use.
std::string shown(const ModeTexts& texts) { return localText(glyphMode() ? texts.glyph : texts.plain); }

// What a text says, in the language in use: the glyph set's form, with every
// accent whichever glyph set shows the box.
std::string said(const ModeTexts& texts) { return spokenUtf8(language::tr(texts.glyph)); }

// The fault line by DOS critical-error code. The leading spaces centre the
// texts roughly in the box. The plain texts of codes 8 and 9 keep "í", which
// the standard glyph set shows as the same letter.
// clang-format off
constexpr std::array<ModeTexts, 16> faultTexts{{
    //  0 write-protected disk
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("Disk chranen proti zapisu"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("Disk chráněn proti zápisu")},
    //  1 invalid unit
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("unknown unit"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("         Chyba !")},
    //  2 drive not ready
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("   Disk neni pripraven"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("   Disk není připraven")},
    //  3 command not recognised
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("     Neznamy prikaz"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("     Neznamý příkaz")},
    //  4 data error
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
    {language::noop("     Chyba dat (CRC)"),
     language::noop("     Chyba dat (CRC)")},
    //  5 bad request
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("    Spatny pozadavek"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("    Špatný požadavek")},
    //  6 seek error
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
    {language::noop("    Chyba (seek error)"),
     language::noop("    Chyba (seek error)")},
    //  7 media type not recognised
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("    Neznamy typ media"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("    Neznamý typ média")},
    //  8 sector not found
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
    {language::noop("      Chybí sektor"),
     language::noop("      Chybí sektor")},
    //  9 printer out of paper
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
    {language::noop("       Chybí papír"),
     language::noop("       Chybí papír")},
    // 10 write fault
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("      Chybny zapis"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("      Chybný zápis")},
    // 11 read fault
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("      Chybne cteni"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("      Chybné čtení")},
    // 12 general failure
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("     Fatalni chyba"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("     Fatalní chyba")},
    // 13 and 14, reserved codes
    // TRANSLATORS: device-error box, Czech in the English program too: a fault of a reserved code: at most 31 cells.
    {language::noop("reserved"),
     language::noop("reserved")},
    {language::noop("reserved"),
     language::noop("reserved")},
    // 15 invalid disk change
    // TRANSLATORS: device-error box, Czech in the English program too: a fault, plain display (PC letters): at most 31 cells.
    {language::noop("  Chybna diskova vymena"),
    // TRANSLATORS: device-error box, Czech in the English program too: a fault: at most 31 cells, centred by the blanks before.
     language::noop("  Chybná disková výměna")},
}};
// clang-format on

// TRANSLATORS: device-error box, Czech in the English program too: the printer's line, plain display: at most 29 cells.
constexpr std::string_view printerPlain = language::noop("Chyba na tiskarne.");
// TRANSLATORS: device-error box, Czech in the English program too: the printer's line: at most 29 cells.
constexpr std::string_view printerGlyph = language::noop("Chyba na tiskárně");
constexpr ModeTexts printerFault{printerPlain, printerGlyph};
// TRANSLATORS: device-error box, Czech in the English program too: a disk's line: at most 29 cells; {1} is its letter.
constexpr std::string_view diskFault = language::noop("Chyba na disku {1}:");
constexpr int deviceColumn = 12;  // where the device's line begins

constexpr std::size_t glyphTitleWidth = 41;
constexpr std::size_t plainTitleWidth = 11;
// TRANSLATORS: device-error box, Czech in the English program too: its title bar: 41 cells, centred by the blanks
// before it.
constexpr std::string_view glyphTitle = language::noop("                 Chyba !");
// TRANSLATORS: device-error box, Czech in the English program too: its title, plain display: 11 cells, centred by the
// blanks.
constexpr std::string_view plainTitle = language::noop("  Chyba !");

// The close box, left and right half, over the top-left corner.
constexpr const char* closeBox = "\xD2\xF8";

// Three push-button outlines from window column 5: two of 10 cells and one of
// 11, a blank between them; rows 4 (tops), 5 (sides) and 6 (bottoms).
constexpr const char* buttonTops =
    "\xCC\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xBA \xCC\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xBA "
    "\xCC\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xBA";
constexpr const char* buttonSides = "\xBD        \xBB \xBD        \xBB \xBD         \xBB";
constexpr const char* buttonBottoms =
    "\xCD\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xBC \xCD\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xBC "
    "\xCD\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xBC";
static_assert(std::char_traits<char>::length(buttonTops) == 33);
static_assert(std::char_traits<char>::length(buttonSides) == 33);
static_assert(std::char_traits<char>::length(buttonBottoms) == 33);

// The buttons, their hotkeys marked (screen/menu.h).
// TRANSLATORS: device-error box, Czech in the English program too: the first button: at most 8 cells; '&' marks the
// hotkey.
constexpr std::string_view retry = language::noop("&Opakovat");
// TRANSLATORS: device-error box, Czech in the English program too: the second button, plain display: at most 7 cells;
// '&' marks the hotkey.
constexpr std::string_view cancelPlain = language::noop("&Zrusit");
// TRANSLATORS: device-error box, Czech in the English program too: the second button: at most 7 cells; '&' marks the
// hotkey.
constexpr std::string_view cancelGlyph = language::noop("&Zrušit");
constexpr ModeTexts cancel{cancelPlain, cancelGlyph};
// TRANSLATORS: device-error box, Czech in the English program too: the third button: at most 9 cells; '&' marks the
// hotkey.
constexpr std::string_view ignore = language::noop("&Ignorovat");

constexpr std::uint8_t boxAttribute = 0x4E;  // yellow on red

// The alarm: 900 Hz, 1500 Hz, 900 Hz, 150 ms each.
void soundAlarm() {
    for (const int frequencyHz : {900, 1500, 900}) {
        platform::tone(frequencyHz);
        platform::pauseMs(150);
    }
    platform::silence();
}

// The title bar, the close box and the button outlines of the dialog look.
void drawGlyphDialog() {
    const bool colour = colourDisplay();
    writeTitle(1, 2, colour ? 0x70 : 0x0F, fitted(localText(glyphTitle), glyphTitleWidth).c_str());
    writeScreen(19, 7, colour ? 0x0F : 0x10, closeBox);
    const std::uint8_t outline = colour ? 0x4E : 0x10;
    writeAt(5, 4, outline, buttonTops);
    writeAt(5, 5, outline, buttonSides);
    writeAt(5, 6, outline, buttonBottoms);
}

// A disk's line, in the language in use (UTF-8), with the drive's letter.
std::string diskLine(std::uint8_t drive) {
    const char letter[] = {static_cast<char>('A' + drive), '\0'};
    return filledIn(language::tr(diskFault), {letter});
}

void writeDeviceLines(std::uint8_t code, bool notDisk, std::uint8_t drive) {
    if (notDisk) {
        writeAt(deviceColumn, 2, boxAttribute, shown(printerFault).c_str());
        return;
    }
    writeAt(deviceColumn, 1, boxAttribute, inScreenCodePage(diskLine(drive)).c_str());
    if (code < faultTexts.size()) writeAt(8, 3, boxAttribute, shown(faultTexts[code]).c_str());
}

// The box's message in words: the title, the device and the fault.
std::string spokenMessage(std::uint8_t code, bool notDisk, std::uint8_t drive) {
    // TRANSLATORS: device-error box, Czech in the English program too: its title as it is said.
    std::string message(language::tr("said", "Chyba!"));
    if (notDisk) return message + " " + said(printerFault);
    message += " " + spokenUtf8(diskLine(drive));
    if (code < faultTexts.size()) message += " " + said(faultTexts[code]);
    return message;
}

// The action of every button: the chosen button's id decides the result.
int takeChoice() {
    switch (lastChosenItem().id) {
        case 1:  // Opakovat
            criticalErrors.resultValue = 1;
            break;
        case 2:  // Zrušit
            criticalErrors.resultValue = 2;
            break;
        case 3:  // Ignorovat
            criticalErrors.resultValue = 0;
            break;
        default:
            break;
    }
    return 1;
}

void runButtons(std::uint8_t code, bool notDisk, std::uint8_t drive) {
    createMenu({}, {}, MenuType::horizontal);  // in the window open around it
    addMenuItem(6, 5, retry, 1, false, takeChoice);
    addMenuItem(18, 5, glyphMode() ? cancel.glyph : cancel.plain, 2, false, takeChoice, cancel.glyph);
    addMenuItem(28, 5, ignore, 3, false, takeChoice);
    setMenuColours({.normal = boxAttribute, .hotkey = 0x4F, .inactive = 0x00, .selected = 0x0F});
    nameMenu({}, [code, notDisk, drive] { return spokenMessage(code, notDisk, drive); });
    runMenu();
}

std::uint8_t answerDeviceFault(const platform::DeviceFault& fault) {
    if (criticalErrors.unseen) return criticalErrors.resultValue;  // as Esc answers the box
    return criticalErrorBox(fault.code, fault.notDisk, fault.drive);
}

}  // namespace

void installCriticalErrorHandler() { platform::setDeviceErrorHook(answerDeviceFault); }

void answerFaultsUnseen(void (*work)()) {
    criticalErrors.unseen = true;
    work();
    criticalErrors.unseen = false;
}

std::uint8_t criticalErrorBox(std::uint8_t code, bool notDisk, std::uint8_t drive) {
    hideCursor();
    soundAlarm();
    openWindow({19, 7, 61, 15}, {.interiorAttribute = 0x40,
                                 .frameStyle = windowFrameStyle(),
                                 .frameAttribute = boxAttribute,
                                 .shadow = true,
                                 .shadowAttribute = 0x08});
    if (glyphMode()) {
        drawGlyphDialog();
    } else {
        writeTitle(1, 17, boxAttribute, fitted(localText(plainTitle), plainTitleWidth).c_str());
    }
    writeDeviceLines(code, notDisk, drive);
    runButtons(code, notDisk, drive);
    closeWindow();
    return criticalErrors.resultValue;
}

void resetCriticalErrorBox() { criticalErrors = CriticalErrors{}; }

}  // namespace screen
