/*
 * Keeps the open text windows as a stack, linked through parent and owned from the innermost
 * window by the one file-level WindowStack. openWindow saves the cells under the new window and
 * its shadow, records the cursor of whatever lies beneath, paints the window and pushes it.
 * closeWindow pops the window, copies its saved cells back and puts the cursor back, so windows
 * close innermost first. Window edges are 1-based inclusive screen positions while the platform
 * calls are 0-based, hence the many -1s. The cursor and region functions all measure from the
 * innermost window's inside.
 */
#include "screen/text_window.h"

#include <algorithm>
#include <array>
#include <new>

#include "platform/text_console.h"

namespace screen {

namespace {

// The eight characters of each frame style: top edge, bottom edge, top-left,
// top-right, bottom-left and bottom-right corner, left edge, right edge.
struct FrameCharacters {
    // The field order matches the columns of frameStyles.
    std::uint8_t top, bottom, topLeft, topRight, bottomLeft, bottomRight, left, right;
};
// clang-format off
constexpr std::array<FrameCharacters, 5> frameStyles{{
    {' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' '},   // 0: no frame (never drawn)
    {0xC4, 0xC4, 0xDA, 0xBF, 0xC0, 0xD9, 0xB3, 0xB3},  // 1: single line
    {0xCD, 0xCD, 0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xBA},  // 2: double line
    {0xC4, 0xCD, 0xDA, 0xB7, 0xD4, 0xBC, 0xB3, 0xBA},  // 3: single top and left, double bottom and right
    {0xDF, 0xDC, 0xD1, 0xE2, 0xC6, 0xE3, 0xE0, 0xE1},  // 4: the raised panel of the program's own glyphs
}};
// clang-format on

struct WindowStack {
    // Each window owns its parent, so this pointer owns the whole chain.
    std::unique_ptr<TextWindow> innermost;
    // openWindow and closeWindow keep this in step with the chain's length.
    int count = 0;
    // The cursor position kept while no window is open, relative to the screen.
    std::uint8_t desktopCursorColumn = 1;
    // Written when the first window opens and read back when the last one closes.
    std::uint8_t desktopCursorRow = 1;
};

WindowStack stack;

// For a framed window, the inside is one cell in from each side: left 10 and right 20 give 11 to
// 19. With no window, the result is a default Region{}.
Region regionOf(const TextWindow* window) {
    if (window == nullptr) return Region{};
    if (!window->framed()) return {window->left, window->top, window->right, window->bottom};
    return {window->left + 1, window->top + 1, window->right - 1, window->bottom - 1};
}

// The area a window saves: its rectangle, widened by two columns and one row
// for the shadow.
platform::CellRect savedArea(const TextWindow& window) {
    const int extraColumns = window.hasShadow ? 2 : 0;
    const int extraRows = window.hasShadow ? 1 : 0;
    // Converts to 0-based positions: columns 10 to 20 and rows 5 to 8 with a shadow save columns 9
    // to 21 and rows 4 to 8.
    return {window.left - 1, window.top - 1, window.right - 1 + extraColumns, window.bottom - 1 + extraRows};
}

void put(int column, int row, std::uint8_t character, std::uint8_t attribute) {
    platform::writeCell({column - 1, row - 1}, {character, attribute});
}

void recolour(int column, int row, std::uint8_t attribute) {
    const platform::CellPosition position{column - 1, row - 1};
    platform::Cell cell = platform::readCell(position);
    cell.attribute = attribute;
    platform::writeCell(position, cell);
}

void paintFrame(const TextWindow& window, std::uint8_t frameAttribute) {
    // A frameStyle past the table's end is clamped to the last style rather than read out of
    // bounds.
    const FrameCharacters& f = frameStyles[std::min<std::size_t>(window.frameStyle, frameStyles.size() - 1)];
    put(window.left, window.top, f.topLeft, frameAttribute);
    put(window.right, window.top, f.topRight, frameAttribute);
    put(window.left, window.bottom, f.bottomLeft, frameAttribute);
    put(window.right, window.bottom, f.bottomRight, frameAttribute);
    for (int column = window.left + 1; column < window.right; ++column) {
        put(column, window.top, f.top, frameAttribute);
        put(column, window.bottom, f.bottom, frameAttribute);
    }
    for (int row = window.top + 1; row < window.bottom; ++row) {
        put(window.left, row, f.left, frameAttribute);
        put(window.right, row, f.right, frameAttribute);
    }
}

void paintShadow(const TextWindow& window, std::uint8_t shadowAttribute) {
    // The shadow starts one row below the top and two columns in from the left. Only the
    // attributes change, so the characters beneath stay readable.
    for (int row = window.top + 1; row <= window.bottom; ++row) {
        recolour(window.right + 1, row, shadowAttribute);
        recolour(window.right + 2, row, shadowAttribute);
    }
    for (int column = window.left + 2; column <= window.right + 2; ++column) {
        recolour(column, window.bottom + 1, shadowAttribute);
    }
}

}  // namespace

TextWindow* openWindow(Rect rect, WindowLook look) {
    // On a failed allocation, nothing is drawn and the stack is left as it was.
    std::unique_ptr<TextWindow> window(new (std::nothrow) TextWindow);
    if (!window) return nullptr;
    window->top = rect.top;
    window->left = rect.left;
    window->bottom = rect.bottom;
    window->right = rect.right;
    window->frameStyle = look.frameStyle;
    window->hasShadow = look.shadow;

    const platform::CellRect area = savedArea(*window);
    // An inverted rectangle counts as zero cells instead of a negative size.
    const int cells = std::max(area.cellCount(), 0);
    window->savedScreen.reset(new (std::nothrow) platform::Cell[static_cast<std::size_t>(cells)]);
    // Returning here frees the new window through its unique_ptr, before the screen or the stack
    // is touched.
    if (!window->savedScreen) return nullptr;
    // closeWindow copies back exactly this many cells.
    window->savedCells = static_cast<std::uint16_t>(cells);
    platform::copyCellsOut(area, std::span(window->savedScreen.get(), static_cast<std::size_t>(cells)));

    // The cursor is read before the push, so it is measured in the region of the window beneath,
    // the same region in which closeWindow restores it.
    if (stack.innermost) {
        stack.innermost->savedCursorColumn = static_cast<std::uint8_t>(cursorColumn());
        stack.innermost->savedCursorRow = static_cast<std::uint8_t>(cursorRow());
    } else {
        stack.desktopCursorColumn = static_cast<std::uint8_t>(cursorColumn());
        stack.desktopCursorRow = static_cast<std::uint8_t>(cursorRow());
    }

    // Fills the whole rectangle, frame cells included, and the frame is then painted over it.
    for (int row = rect.top; row <= rect.bottom; ++row) {
        for (int column = rect.left; column <= rect.right; ++column) put(column, row, ' ', look.interiorAttribute);
    }
    if (window->framed()) paintFrame(*window, look.frameAttribute);
    if (look.shadow) paintShadow(*window, look.shadowAttribute);

    window->interiorAttribute = look.interiorAttribute;
    // The new window takes ownership of the old innermost one, pushing it down the chain.
    window->parent = std::move(stack.innermost);
    stack.innermost = std::move(window);
    ++stack.count;
    // This comes after the push, so (1, 1) is the top-left corner of the new window's inside.
    moveCursor(1, 1);
    return stack.innermost.get();
}

int closeWindow() {
    if (!stack.innermost) return -1;
    // closing is destroyed, with its saved cells, when the function returns, but its parent has
    // already been moved out by then.
    std::unique_ptr<TextWindow> closing = std::move(stack.innermost);
    const platform::CellRect area = savedArea(*closing);
    platform::copyCellsIn(area, std::span<const platform::Cell>(closing->savedScreen.get(), closing->savedCells));
    stack.innermost = std::move(closing->parent);
    --stack.count;
    if (stack.innermost) {
        // This runs after the pop, so the saved position is read in the parent's region.
        moveCursor(stack.innermost->savedCursorColumn, stack.innermost->savedCursorRow);
    } else {
        moveCursor(stack.desktopCursorColumn, stack.desktopCursorRow);
    }
    return 1;
}

int fillWindow(std::uint8_t character, std::uint8_t attribute) {
    // Returns 0 with no window open, where closeWindow returns -1.
    if (!stack.innermost) return 0;
    const Region inside = regionOf(stack.innermost.get());
    for (int row = inside.top; row <= inside.bottom; ++row) {
        for (int column = inside.left; column <= inside.right; ++column) put(column, row, character, attribute);
    }
    return 1;
}

TextWindow* innermostWindow() { return stack.innermost.get(); }

int openWindowCount() { return stack.count; }

Region outputRegion() { return regionOf(stack.innermost.get()); }

std::optional<RegionPoint> pointInRegion(int screenColumn, int screenRow) {
    const Region region = outputRegion();
    const int column = screenColumn + 1;  // 1-based, as the region is
    const int row = screenRow + 1;
    if (column < region.left || column > region.right || row < region.top || row > region.bottom) return std::nullopt;
    // Gives a 0-based offset inside the region: a region starting at column 11 maps screen column
    // 10 (0-based) to 0.
    return RegionPoint{column - region.left, row - region.top};
}

void moveCursor(int column, int row) {
    const Region region = outputRegion();
    // Window positions are 1-based: column 1 in a region starting at 11 becomes screen column 10,
    // 0-based.
    platform::setCursorPosition({region.left + column - 2, region.top + row - 2});
}

// The inverse of moveCursor, for the current innermost region.
int cursorColumn() { return platform::cursorPosition().column + 2 - outputRegion().left; }

int cursorRow() { return platform::cursorPosition().row + 2 - outputRegion().top; }

void hideCursor() { platform::setCursorShape(platform::CursorShape::hidden); }

void showCursor() { platform::setCursorShape(platform::CursorShape::underline); }

void resetWindows() {
    // Unlink iteratively: a deep stack must not recurse through its destructors.
    while (stack.innermost) stack.innermost = std::move(stack.innermost->parent);
    // Clears the count and sets the desktop cursor back to 1, 1. The windows' saved cells are
    // dropped without being copied back to the screen.
    stack = WindowStack{};
}

}  // namespace screen
