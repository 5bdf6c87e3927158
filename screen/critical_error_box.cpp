#include "screen/critical_error_box.h"

#include <array>
#include <cstddef>
#include <string>

#include "platform/sound.h"
#include "platform/text_file.h"
#include "screen/display_flags.h"
#include "screen/kamenicky.h"
#include "screen/menu.h"
#include "screen/spoken_text.h"
#include "screen/text_output.h"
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

constexpr std::size_t faultTextRoom = 32;
using FaultText = std::array<char, faultTextRoom>;

// The Kamenický bytes of a text in a fault text's room. Takes the converted
// bytes rather than converting itself: clang 14 cannot call one consteval
// function template from another with a parameter.
template <std::size_t N>
consteval FaultText faultText(const std::array<char, N>& bytes) {
    static_assert(N <= faultTextRoom, "a fault text is wider than the box");
    FaultText text{};
    for (std::size_t i = 0; i < N; ++i) text[i] = bytes[i];
    return text;
}

// The fault line by DOS critical-error code, for the standard PC glyph set
// and for the program's own. The leading spaces centre the texts roughly in
// the box. The plain texts of codes 8 and 9 keep "í" (0xA1), which the
// standard glyph set shows as the same letter.
struct FaultTexts {
    FaultText plain;
    FaultText glyph;
};
// clang-format off
constexpr std::array<FaultTexts, 16> faultTexts{{
    {faultText(toKamenicky("Disk chranen proti zapisu")),    faultText(toKamenicky("Disk chráněn proti zápisu"))},    //  0 write-protected disk
    {faultText(toKamenicky("unknown unit")),                 faultText(toKamenicky("         Chyba !"))},             //  1 invalid unit
    {faultText(toKamenicky("   Disk neni pripraven")),       faultText(toKamenicky("   Disk není připraven"))},       //  2 drive not ready
    {faultText(toKamenicky("     Neznamy prikaz")),          faultText(toKamenicky("     Neznamý příkaz"))},          //  3 command not recognised
    {faultText(toKamenicky("     Chyba dat (CRC)")),         faultText(toKamenicky("     Chyba dat (CRC)"))},         //  4 data error
    {faultText(toKamenicky("    Spatny pozadavek")),         faultText(toKamenicky("    Špatný požadavek"))},         //  5 bad request
    {faultText(toKamenicky("    Chyba (seek error)")),       faultText(toKamenicky("    Chyba (seek error)"))},       //  6 seek error
    {faultText(toKamenicky("    Neznamy typ media")),        faultText(toKamenicky("    Neznamý typ média"))},        //  7 media type not recognised
    {faultText(toKamenicky("      Chybí sektor")),           faultText(toKamenicky("      Chybí sektor"))},           //  8 sector not found
    {faultText(toKamenicky("       Chybí papír")),           faultText(toKamenicky("       Chybí papír"))},           //  9 printer out of paper
    {faultText(toKamenicky("      Chybny zapis")),           faultText(toKamenicky("      Chybný zápis"))},           // 10 write fault
    {faultText(toKamenicky("      Chybne cteni")),           faultText(toKamenicky("      Chybné čtení"))},           // 11 read fault
    {faultText(toKamenicky("     Fatalni chyba")),           faultText(toKamenicky("     Fatalní chyba"))},           // 12 general failure
    {faultText(toKamenicky("reserved")),                     faultText(toKamenicky("reserved"))},                     // 13
    {faultText(toKamenicky("reserved")),                     faultText(toKamenicky("reserved"))},                     // 14
    {faultText(toKamenicky("  Chybna diskova vymena")),      faultText(toKamenicky("  Chybná disková výměna"))},      // 15 invalid disk change
}};
// clang-format on

constexpr auto printerFaultGlyph = toKamenicky("Chyba na tiskárně");
constexpr const char* printerFaultPlain = "Chyba na tiskarne.";
// The drive letter replaces the second space, directly before the colon.
constexpr const char* diskFault = "Chyba na disku  :";
constexpr int deviceColumn = 12;  // where the device's line begins
constexpr int driveLetterColumn = 27;

constexpr const char* glyphTitle = "                 Chyba !                 ";
constexpr const char* plainTitle = "  Chyba !  ";
static_assert(std::char_traits<char>::length(glyphTitle) == 41);
static_assert(std::char_traits<char>::length(plainTitle) == 11);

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

constexpr auto cancelGlyph = toKamenicky("Zrušit");
constexpr const char* cancelPlain = "Zrusit";
constexpr const char* cancelSpoken = "Zrušit";  // with its accent, whichever glyph set shows it

constexpr std::uint8_t boxAttribute = 0x4E;  // yellow on red

// What the box says: always its Czech with the accents, whichever glyph set
// shows it.
constexpr const char* spokenTitle = "Chyba!";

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
    writeTitle(1, 2, colour ? 0x70 : 0x0F, glyphTitle);
    writeScreen(19, 7, colour ? 0x0F : 0x10, closeBox);
    const std::uint8_t outline = colour ? 0x4E : 0x10;
    writeAt(5, 4, outline, buttonTops);
    writeAt(5, 5, outline, buttonSides);
    writeAt(5, 6, outline, buttonBottoms);
}

void writeDeviceLines(std::uint8_t code, bool notDisk, std::uint8_t drive) {
    if (notDisk) {
        writeAt(deviceColumn, 2, boxAttribute, glyphMode() ? printerFaultGlyph.data() : printerFaultPlain);
        return;
    }
    writeAt(deviceColumn, 1, boxAttribute, diskFault);
    printAt(driveLetterColumn, 1, boxAttribute, "%c", 'A' + drive);
    if (code < faultTexts.size()) {
        const FaultTexts& texts = faultTexts[code];
        printAt(8, 3, boxAttribute, "%s", (glyphMode() ? texts.glyph : texts.plain).data());
    }
}

// The box's message in words: the title, the device and the fault.
std::string spokenMessage(std::uint8_t code, bool notDisk, std::uint8_t drive) {
    std::string message = spokenTitle;
    if (notDisk) return message + " " + spokenText(printerFaultGlyph.data());
    std::string device = diskFault;
    device[driveLetterColumn - deviceColumn] = static_cast<char>('A' + drive);
    message += " " + spokenText(device);
    if (code < faultTexts.size()) message += " " + spokenText(faultTexts[code].glyph.data());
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
    addMenuItem(6, 5, "Opakovat", 'O', 1, false, takeChoice);
    addMenuItem(18, 5, glyphMode() ? cancelGlyph.data() : cancelPlain, 'Z', 2, false, takeChoice, cancelSpoken);
    addMenuItem(28, 5, "Ignorovat", 'I', 3, false, takeChoice);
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
        writeTitle(1, 17, boxAttribute, plainTitle);
    }
    writeDeviceLines(code, notDisk, drive);
    runButtons(code, notDisk, drive);
    closeWindow();
    return criticalErrors.resultValue;
}

void resetCriticalErrorBox() { criticalErrors = CriticalErrors{}; }

}  // namespace screen
