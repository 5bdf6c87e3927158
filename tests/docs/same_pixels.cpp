// same_pixels A.png B.png: whether two PNG files show the same picture, pixel
// for pixel, however each is encoded (palette or RGB, any compression). Exit
// status 0 when they do, 1 when they differ (said on standard error), 2 when
// a file cannot be read as PNG.

#include <cstdio>

#include "tests/support/png_pixels.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: same_pixels A.png B.png\n", stderr);
        return 2;
    }
    const auto first = testing_support::decodePngFile(argv[1]);
    const auto second = testing_support::decodePngFile(argv[2]);
    for (const auto& [picture, path] : {std::pair{&first, argv[1]}, std::pair{&second, argv[2]}}) {
        if (!*picture) {
            std::fprintf(stderr, "same_pixels: cannot read %s as PNG\n", path);
            return 2;
        }
    }
    if (first->width != second->width || first->height != second->height) {
        std::fprintf(stderr, "same_pixels: %dx%d against %dx%d\n", first->width, first->height, second->width,
                     second->height);
        return 1;
    }
    for (int y = 0; y < first->height; ++y) {
        for (int x = 0; x < first->width; ++x) {
            if (first->at(x, y) != second->at(x, y)) {
                std::fprintf(stderr, "same_pixels: pixel (%d, %d) is %06X against %06X\n", x, y,
                             static_cast<unsigned>(first->at(x, y)), static_cast<unsigned>(second->at(x, y)));
                return 1;
            }
        }
    }
    return 0;
}
