#pragma once
// The browser side of the web host, as the C++ side calls it: each function
// hands over to the page's device of this start of the program (the page's
// modules, main.js).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/web/canvas_pointer.h"
#include "host/web/page_crossing.h"
#include "platform/display_render.h"
#include "platform/text_file.h"

namespace web {

// Where the program is, shown on the canvas for the page and for tools.
void showProgramState(ProgramState state);

// The data files the user gave the page, to be held in place of the bundled
// ones: each under the program's name for it, a folder without bytes.
std::vector<platform::HeldFile> userDataFiles();

// The bytes of the catalogue file of the page's language (the program's
// texts in it: language/catalogue_file.h); empty for English.
std::string catalogueFile();

// Puts rows [rows.begin, rows.end) of a picture of `width` by `height` RGBA
// pixels on the canvas, the rest of the canvas staying as it is; a canvas of
// another size takes the picture's size (and then needs all its rows).
void showPictureRows(const std::uint32_t* rgba, int width, int height, platform::RowRange rows);

// What the program says, into the page's live region of its politeness.
void say(bool assertive, std::string_view text);
// The name of the screen now shown, for the canvas's accessible name.
void nameScreen(std::string_view name);
// The text of the screen for a screen reader to read line by line: the text
// screen's rows (UTF-8, each ending in a line end), or on a graphics screen
// what the program said of it.
void showTextScreenRows(std::string_view rows);
void showGraphicsScreenAsSaid();

// Whether the program reads typed text (the search field shows): on a touch
// screen a tap on the canvas then brings up the on-screen keyboard.
void showTextEntry(bool open);

// Takes the oldest key event the page has queued: its `code` and `key` into
// the two buffers (zero-terminated, cut to fit), its KeyFlags as the result;
// -1 when none is queued.
int takeKeyEvent(char* code, int codeSize, char* key, int keySize);

// A press or wheel turn the page saw on the canvas.
struct CanvasPointerEvent {
    using Kind = PointerKind;
    Kind kind = Kind::leftPress;
    double timeMs = 0;  // on the page's steady clock
    double x = 0;       // CSS pixels from the top left corner of the canvas's box
    double y = 0;
    CanvasBox box;  // the canvas's box and the picture it showed
    double wheelDelta = 0;
    WheelUnit wheelUnit = WheelUnit::pixel;
};
// Takes the oldest pointer event the page has queued (a PagePointerRecord);
// false when none is.
bool takeCanvasPointerEvent(CanvasPointerEvent& event);

// Takes whether the mouse was used on the canvas (moved, pressed or turned
// its wheel; a finger's touch does not count) since this was last asked.
bool takeMouseUse();
// Shows the system's arrow pointer over the canvas, or hides it.
void showArrow(bool shown);

// Returns when an input event (a key or a pointer event) arrives, or after
// timeoutMs (never, when negative); the browser runs meanwhile.
void waitForInput(int timeoutMs);

// Sleeps; the browser runs meanwhile (key events queue up in the page).
void sleepMs(std::uint32_t ms);

// Milliseconds on the page's steady clock.
double nowMs();

void playTone(int frequencyHz);
void playSilence();
void playBell(int frequencyHz, int durationMs);

// Shows that the program has ended and keeps the browser running without it.
[[noreturn]] void endHere(int status);

}  // namespace web
