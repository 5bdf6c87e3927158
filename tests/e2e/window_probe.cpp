// Looks at a window of a running X server for the desktop end-to-end test:
// its size, the colours it shows, a checksum of its pixels, a picture of it;
// and asks it to close as a window manager's close button would.
//
//   window_probe size WINDOW
//   window_probe colours WINDOW [X Y WIDTH HEIGHT]   one line per colour: RRGGBB per-mille
//   window_probe checksum WINDOW [X Y WIDTH HEIGHT]
//   window_probe save WINDOW FILE.ppm
//   window_probe shows WINDOW FILE.png   the window's pixels are the picture's, one for one
//   window_probe close WINDOW
//
// Exit status 0 on success, 1 when the window cannot be read (not yet mapped,
// gone), 2 on bad arguments.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/png_pixels.h"

namespace {

// Set only by noteXError. Callers clear it before an X request and read it after the request has
// been synced, so an error is charged to that request alone.
bool xErrorSeen = false;

// Installed with XSetErrorHandler in place of Xlib's default handler, which would end the program.
// A failed request therefore turns into exit status 1 through the flag.
int noteXError(Display*, XErrorEvent*) {
    xErrorSeen = true;
    return 0;
}

// A width of 0 means the whole window, as readPicture treats it.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

// The bits of a colour channel as 0..255, from the visual's mask.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    // Without a set bit the shift loop below would never end, so a missing channel reads as 0.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const unsigned long bits = mask >> shift;
    // Scales the channel to 0..255. With bits 0x1F, a full value of 31 gives 31*255/31 = 255 and
    // 16 gives 16*255/31 = 131.
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255u / bits);
}

bool windowSize(Display* display, Window window, int& width, int& height) {
    XWindowAttributes attributes{};
    xErrorSeen = false;
    // XGetWindowAttributes waits for its reply, so an error for a vanished window has reached
    // noteXError by the time it returns.
    if (XGetWindowAttributes(display, window, &attributes) == 0 || xErrorSeen) return false;
    width = attributes.width;
    height = attributes.height;
    // Width and height are filled even for an unmapped window. Only a viewable one counts as
    // success.
    return attributes.map_state == IsViewable;
}

bool readPicture(Display* display, Window window, Area area, Picture& picture) {
    int width = 0;
    int height = 0;
    if (!windowSize(display, window, width, height)) return false;
    // Example: for a 640x480 window an area of all zeros becomes {0, 0, 640, 480}.
    if (area.width == 0) area = {0, 0, width, height};
    // The area must lie wholly inside the window. For example x 600 with width 50 in a 640-wide
    // window gives 650 > 640 and is refused.
    if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 || area.x + area.width > width ||
        area.y + area.height > height) {
        std::fprintf(stderr, "window_probe: area outside the %dx%d window\n", width, height);
        return false;
    }
    xErrorSeen = false;
    const std::unique_ptr<XImage, ImageDestroyer> image(
        XGetImage(display, window, area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap));
    // XGetImage errors can reach the handler late. Syncing first makes xErrorSeen reflect this
    // request before it is read.
    XSync(display, False);
    if (!image || xErrorSeen) return false;
    picture.width = area.width;
    picture.height = area.height;
    picture.pixels.resize(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            // Packs the three scaled channels as 0xRRGGBB, the same layout Picture documents,
            // whatever the visual's masks are.
            picture.pixels[static_cast<std::size_t>(y * area.width + x)] = channel(pixel, image->red_mask) << 16 |
                                                                           channel(pixel, image->green_mask) << 8 |
                                                                           channel(pixel, image->blue_mask);
        }
    }
    return true;
}

// Prints colours by descending count. Colours with equal counts may come out in any order, because
// std::sort is not stable.
void printColours(const Picture& picture) {
    std::map<std::uint32_t, std::size_t> counts;
    for (const std::uint32_t pixel : picture.pixels) ++counts[pixel];
    std::vector<std::pair<std::uint32_t, std::size_t>> sorted(counts.begin(), counts.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [colour, count] : sorted) {
        // Shares are truncated per mille. For example 1000 pixels out of 307200 print as 3.
        std::printf("%06X %zu\n", static_cast<unsigned>(colour), count * 1000 / picture.pixels.size());
    }
}

void printChecksum(const Picture& picture) {
    // The 64-bit FNV-1a offset basis and prime. Each pixel feeds four bytes, lowest first: blue,
    // green, red, then a top byte that is 0 for packed pixels.
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const std::uint32_t pixel : picture.pixels) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (pixel >> shift) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
}

// Writes a binary PPM: a P6 header with width, height and maximum 255, then one RGB triple per
// pixel in row order.
bool savePicture(const Picture& picture, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", picture.width, picture.height);
    for (const std::uint32_t pixel : picture.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, sizeof rgb, file);
    }
    // fclose flushes buffered data, so its result also covers writes that fail on the flush.
    return std::fclose(file) == 0;
}

// Whether the window shows exactly the pixels of the PNG file.
bool showsPng(const Picture& picture, const char* path) {
    const std::optional<testing_support::RgbPicture> png = testing_support::decodePngFile(path);
    if (!png) {
        std::fprintf(stderr, "window_probe: %s is no PNG\n", path);
        return false;
    }
    if (png->width != picture.width || png->height != picture.height) {
        std::fprintf(stderr, "window_probe: the PNG is %dx%d, the window %dx%d\n", png->width, png->height,
                     picture.width, picture.height);
        return false;
    }
    std::size_t differing = 0;
    // Both pictures are indexed row by row with the same width, so equal indexes are equal
    // positions.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) differing += png->pixels[i] != picture.pixels[i] ? 1 : 0;
    if (differing > 0) std::fprintf(stderr, "window_probe: %zu pixels differ\n", differing);
    return differing == 0;
}

// The message a window manager sends when the user clicks the close button.
bool askToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    xErrorSeen = false;
    // With an empty event mask, XSendEvent delivers the event to the client that created the
    // window. XSync then lets a bad window id show up in xErrorSeen.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return !xErrorSeen;
}

int usage() {
    std::fprintf(stderr,
                 "usage: window_probe size|colours|checksum|save|shows|close WINDOW [X Y WIDTH HEIGHT | FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) return usage();
    const std::string_view command = argv[1];
    char* end = nullptr;
    // Base 0 accepts decimal or 0x-prefixed hexadecimal ids. Any trailing character after the
    // number is a usage error.
    const Window window = std::strtoul(argv[2], &end, 0);
    if (*end != '\0') return usage();
    Area area;
    // Seven arguments give an area. Otherwise only the bare three are allowed, or four for save
    // and shows, which take a file.
    if (argc == 7) {
        area = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    } else if (argc != 3 && !(argc == 4 && (command == "save" || command == "shows"))) {
        return usage();
    }

    // XOpenDisplay with nullptr uses the display named by the DISPLAY environment variable.
    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "window_probe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(noteXError);

    if (command == "size") {
        int width = 0;
        int height = 0;
        if (!windowSize(display.get(), window, width, height)) return 1;
        std::printf("%d %d\n", width, height);
        return 0;
    }
    // Closing needs no pixels, so it returns before any image is read.
    if (command == "close") return askToClose(display.get(), window) ? 0 : 1;

    Picture picture;
    if (!readPicture(display.get(), window, area, picture)) return 1;
    if (command == "colours") {
        printColours(picture);
    } else if (command == "checksum") {
        printChecksum(picture);
    } else if (command == "save" && argc == 4) {
        return savePicture(picture, argv[3]) ? 0 : 1;
    } else if (command == "shows" && argc == 4) {
        return showsPng(picture, argv[3]) ? 0 : 1;
    } else {
        return usage();
    }
    return 0;
}
