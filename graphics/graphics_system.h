#pragma once
// Starting and closing the 640x480 16-colour graphics screen, the error state
// every operation reports into, and the facts of the screen.
//
// The layer is a small software library over the virtual PC's framebuffer,
// in the spirit of the classic PC graphics libraries: a current viewport,
// drawing colour, fill and text style, and a last-error code that reading
// clears. Every drawing operation is also handed, as a typed value, to the
// operation sink a host may register (operation_sink.h).

#include <cstdint>

namespace graphics {

// What start graphics is asked for: detect the adapter and start its best
// mode, or VGA in its 640x480 mode.
enum class DriverRequest : std::uint8_t { detect, vga };

// The adapter a start found. Only VGA ever starts: the library holds a mode
// for VGA alone, so any other value here means the start failed.
enum class Driver : std::uint8_t { none, cga, mcga, ega, vga };

// The error codes of the layer; 0 is no error, failures are negative.
enum class GraphicsError : std::int8_t {
    none = 0,
    notInitialised = -1,     // an operation before graphics was started
    notDetected = -2,        // no adapter that the request can use
    driverMissing = -3,      // the driver was never registered
    invalidMode = -10,       // the adapter has no mode that the library drives
    invalidParameter = -11,  // e.g. a viewport outside the screen
    invalidFontSize = -14,   // a text magnification outside 1..10
};

struct StartResult {
    Driver driver = Driver::none;
    GraphicsError error = GraphicsError::none;
};

// Starts graphics: the display shows the graphics screen, cleared to colour
// 0, with the whole screen as viewport, colour 15, background 0, solid fill
// in colour 15, solid one-pixel lines, the 8x8 font horizontal at
// magnification 1, left and top justification. Nothing of an earlier start
// carries over. On failure the display is left as it was and the error is
// also kept for graphicsError().
StartResult startGraphics(DriverRequest request);

// Back to the text mode that was active before graphics (the screen comes
// back blank). Nothing happens when graphics is not started.
void closeGraphics();

bool graphicsStarted();

// The code of the last error, GraphicsError::none for none; reading it clears it.
GraphicsError graphicsError();

// A text for an error code, for the program's fatal messages: English, the
// key of its translation (language/language.h).
const char* errorMessage(GraphicsError error);

// The facts of the only mode: 15, 639, 479.
int highestColour();
int maxX();
int maxY();

// Every pixel of the screen in the background colour.
void clearScreen();

// Power-on state: graphics not started, no driver registered, no error.
void resetGraphics();

}  // namespace graphics
