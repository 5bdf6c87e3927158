/*
 * Binds the web host's C++ calls to the page's JavaScript through Emscripten's EM_JS and
 * EM_ASYNC_JS. Each wrapper only converts arguments: bools to 0 or 1, enums to int, strings to a
 * pointer and byte count, and buffers to heap addresses that the JavaScript fills with HEAPU8.set
 * or reads in place. Variable-sized data comes in two calls: first a size, then a copy into memory
 * the C++ side has already allocated. waitForInput, endHere and sleepMs suspend the program until
 * their promise settles, which needs the module built with Asyncify.
 */
#include "host/web/browser.h"

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <utility>

// The JavaScript of each call lives in the page's devices (main.js wires
// them into the module object); these only pass the arguments across.

// clang-format off
EM_JS(int, elemarium_user_file_count, (), { return Module.dataFiles ? Module.dataFiles.length : 0; });
// Returns -1 for an entry without bytes, which userDataFiles tells apart from an empty file of
// size 0.
EM_JS(int, elemarium_user_file_size, (int index), {
    const bytes = Module.dataFiles[index].bytes;
    return bytes ? bytes.length : -1;
});
EM_JS(void, elemarium_user_file_name, (int index, char* name, int size), {
    stringToUTF8(Module.dataFiles[index].name, name, size);
});
EM_JS(void, elemarium_user_file_bytes, (int index, void* bytes), { HEAPU8.set(Module.dataFiles[index].bytes, bytes); });
EM_JS(int, elemarium_catalogue_size, (), { return Module.catalogue ? Module.catalogue.length : 0; });
EM_JS(void, elemarium_catalogue_bytes, (void* bytes), { HEAPU8.set(Module.catalogue, bytes); });
EM_JS(void, elemarium_show_state, (int state), { Module.devices.video.showState(state); });
EM_JS(void, elemarium_show_picture_rows, (const void* rgba, int width, int height, int firstRow, int endRow), {
    Module.devices.video.showPictureRows(HEAPU8, rgba, width, height, firstRow, endRow);
});
// Returns -1 when the queue is empty, otherwise the event's flags. stringToUTF8 cuts code and key
// to their buffer sizes, terminator included.
EM_JS(int, elemarium_take_key, (char* code, int codeSize, char* key, int keySize), {
    const event = Module.devices.keys.take();
    if (!event) return -1;
    stringToUTF8(event.code, code, codeSize);
    stringToUTF8(event.key, key, keySize);
    return event.flags;
});
EM_JS(void, elemarium_show_text_entry, (int open), { Module.devices.typing.show(open !== 0); });
EM_JS(void, elemarium_say, (int assertive, const char* text, int size), {
    Module.devices.speech.say(assertive !== 0, UTF8ToString(text, size));
});
EM_JS(void, elemarium_name_screen, (const char* name, int size), {
    Module.devices.speech.nameScreen(UTF8ToString(name, size));
});
EM_JS(void, elemarium_show_screen_text, (const char* rows, int size), {
    Module.devices.speech.showScreenText(rows ? UTF8ToString(rows, size) : null);
});
EM_JS(int, elemarium_take_pointer, (web::PagePointerRecord* record), {
    return Module.devices.pointer.take(HEAPU8.buffer, record) ? 1 : 0;
});
EM_JS(int, elemarium_take_mouse_use, (), { return Module.devices.pointer.takeMouseUse() ? 1 : 0; });
EM_JS(void, elemarium_show_arrow, (int shown), { Module.devices.pointer.showArrow(shown !== 0); });
EM_ASYNC_JS(void, elemarium_wait_for_input, (int timeoutMs), { await Module.devices.waits.wait(timeoutMs); });
EM_JS(void, elemarium_tone, (int frequencyHz), { Module.devices.audio.tone(frequencyHz); });
EM_JS(void, elemarium_silence, (), { Module.devices.audio.silence(); });
EM_JS(void, elemarium_bell, (int frequencyHz, int durationMs), { Module.devices.audio.bell(frequencyHz, durationMs); });
EM_ASYNC_JS(void, elemarium_end, (int status), { await Module.devices.program.end(status); });
// clang-format on

namespace web {

std::vector<platform::HeldFile> userDataFiles() {
    std::vector<platform::HeldFile> files;
    const int count = elemarium_user_file_count();
    for (int index = 0; index < count; ++index) {
        // stringToUTF8 writes at most 63 bytes of the name plus its terminator, so longer names
        // arrive cut short.
        std::array<char, 64> name{};
        elemarium_user_file_name(index, name.data(), static_cast<int>(name.size()));
        const int size = elemarium_user_file_size(index);
        // The third field is set when the size came back -1. A size of 0 leaves it clear with no
        // bytes, and only a positive size gets a buffer for the copy.
        platform::HeldFile file{name.data(), {}, size < 0};
        if (size > 0) {
            file.bytes.resize(static_cast<std::size_t>(size));
            elemarium_user_file_bytes(index, file.bytes.data());
        }
        files.push_back(std::move(file));
    }
    return files;
}

std::string catalogueFile() {
    // Sized first so HEAPU8.set copies straight into the string's own buffer; with no catalogue
    // the string stays empty and no copy is made.
    std::string bytes(static_cast<std::size_t>(elemarium_catalogue_size()), '\0');
    if (!bytes.empty()) elemarium_catalogue_bytes(bytes.data());
    return bytes;
}

void showProgramState(ProgramState state) { elemarium_show_state(static_cast<int>(state)); }

void showPictureRows(const std::uint32_t* rgba, int width, int height, platform::RowRange rows) {
    elemarium_show_picture_rows(rgba, width, height, rows.begin, rows.end);
}

int takeKeyEvent(char* code, int codeSize, char* key, int keySize) {
    return elemarium_take_key(code, codeSize, key, keySize);
}

void say(bool assertive, std::string_view text) {
    // The byte count goes with the pointer because UTF8ToString reads at most that many bytes, so
    // the view need not end in a null.
    elemarium_say(assertive ? 1 : 0, text.data(), static_cast<int>(text.size()));
}

void nameScreen(std::string_view name) { elemarium_name_screen(name.data(), static_cast<int>(name.size())); }

void showTextScreenRows(std::string_view rows) {
    elemarium_show_screen_text(rows.data(), static_cast<int>(rows.size()));
}

// A null pointer reaches the JavaScript as null rather than as an empty string.
void showGraphicsScreenAsSaid() { elemarium_show_screen_text(nullptr, 0); }

void showTextEntry(bool open) { elemarium_show_text_entry(open ? 1 : 0); }

bool takeCanvasPointerEvent(CanvasPointerEvent& event) {
    // Filled in place by the page through the heap buffer and this address. When nothing is
    // queued, false is returned and event is left as it was.
    PagePointerRecord record;
    if (elemarium_take_pointer(&record) == 0) return false;
    event.kind = static_cast<PointerKind>(record.kind);
    event.timeMs = record.timeMs;
    event.x = record.x;
    event.y = record.y;
    event.box = CanvasBox{record.boxWidth, record.boxHeight, record.pictureWidth, record.pictureHeight};
    event.wheelDelta = record.wheelDelta;
    event.wheelUnit = static_cast<WheelUnit>(record.wheelUnit);
    return true;
}

bool takeMouseUse() { return elemarium_take_mouse_use() != 0; }

void showArrow(bool shown) { elemarium_show_arrow(shown ? 1 : 0); }

void waitForInput(int timeoutMs) { elemarium_wait_for_input(timeoutMs); }

void sleepMs(std::uint32_t ms) { emscripten_sleep(ms); }

// Milliseconds from the browser's high-resolution clock, with a fractional part.
double nowMs() { return emscripten_get_now(); }

void playTone(int frequencyHz) { elemarium_tone(frequencyHz); }

void playSilence() { elemarium_silence(); }

void playBell(int frequencyHz, int durationMs) { elemarium_bell(frequencyHz, durationMs); }

void endHere(int status) {
    elemarium_end(status);  // its promise never settles
    std::abort();
}

}  // namespace web
