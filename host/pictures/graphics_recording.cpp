#include "host/pictures/graphics_recording.h"

#include <algorithm>
#include <charconv>

#include "host/pictures/text_runs.h"

namespace pictures {

namespace {

struct KindName {
    std::string_view name;
    GraphicsOperation::Kind kind;
    int numbers;  // how many numbers follow the name, colour included
};
constexpr std::array<KindName, 6> kindNames{{
    {"init", GraphicsOperation::Kind::init, 0},
    {"line", GraphicsOperation::Kind::line, 5},
    {"rect", GraphicsOperation::Kind::rect, 5},
    {"bar", GraphicsOperation::Kind::bar, 5},
    {"circle", GraphicsOperation::Kind::circle, 4},
    {"poly", GraphicsOperation::Kind::poly, 2},
}};

// Reads the next space-separated word of `rest`.
std::string_view nextWord(std::string_view& rest) {
    const std::size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    return word;
}

std::optional<int> nextNumber(std::string_view& rest) {
    const std::string_view word = nextWord(rest);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The bytes of a quoted trace text: \" \\ and \xHH.
std::optional<std::string> unquote(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    quoted = quoted.substr(1, quoted.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            text += quoted[i];
        } else if (i + 1 < quoted.size() && (quoted[i + 1] == '"' || quoted[i + 1] == '\\')) {
            text += quoted[++i];
        } else if (i + 3 < quoted.size() && quoted[i + 1] == 'x' && hexDigit(quoted[i + 2]) >= 0 &&
                   hexDigit(quoted[i + 3]) >= 0) {
            text += static_cast<char>(hexDigit(quoted[i + 2]) * 16 + hexDigit(quoted[i + 3]));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return text;
}

std::optional<GraphicsOperation> parseText(std::string_view rest) {
    GraphicsOperation operation;
    operation.kind = GraphicsOperation::Kind::text;
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> number = nextNumber(rest);
        if (!number) return std::nullopt;
        operation.numbers[static_cast<std::size_t>(i)] = *number;
    }
    const std::string_view justify = nextWord(rest);
    if (justify != "l" && justify != "c") return std::nullopt;
    operation.centred = justify == "c";
    const std::optional<int> colour = nextNumber(rest);
    std::optional<std::string> text = unquote(rest);
    if (!colour || !text) return std::nullopt;
    operation.colour = *colour;
    operation.text = std::move(*text);
    return operation;
}

}  // namespace

std::optional<GraphicsOperation> parseTraceLine(std::string_view line) {
    std::string_view rest = line;
    const std::string_view name = nextWord(rest);
    if (name == "text") return parseText(rest);
    for (const KindName& entry : kindNames) {
        if (name != entry.name) continue;
        GraphicsOperation operation;
        operation.kind = entry.kind;
        std::array<int, 5> numbers{};
        for (int i = 0; i < entry.numbers; ++i) {
            const std::optional<int> number = nextNumber(rest);
            if (!number) return std::nullopt;
            numbers[static_cast<std::size_t>(i)] = *number;
        }
        if (entry.kind == GraphicsOperation::Kind::poly) {  // poly COLOUR COUNT X Y X Y ...
            operation.colour = numbers[0];
            for (int i = 0; i < numbers[1]; ++i) {
                const std::optional<int> x = nextNumber(rest);
                const std::optional<int> y = nextNumber(rest);
                if (!x || !y) return std::nullopt;
                operation.points.push_back({*x, *y});
            }
        } else if (entry.numbers > 0) {  // the colour comes last
            operation.colour = numbers[static_cast<std::size_t>(entry.numbers - 1)];
            for (int i = 0; i + 1 < entry.numbers; ++i)
                operation.numbers[static_cast<std::size_t>(i)] = numbers[static_cast<std::size_t>(i)];
        }
        if (!rest.empty()) return std::nullopt;
        return operation;
    }
    return std::nullopt;
}

namespace {

// The pixels an operation can paint, as the smallest box around them.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool within(const PixelBox& outer) const {
        return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
    }
};

PixelBox boxOfCorners(const std::array<int, 4>& n) {
    return {std::min(n[0], n[2]), std::min(n[1], n[3]), std::max(n[0], n[2]), std::max(n[1], n[3])};
}

// A polyline's pointed corners reach up to two units beyond its points.
constexpr int cornerReach = 2;

// The lit pixels of a text: a label padded with spaces paints less than its
// width. None for a text that lights nothing.
std::optional<PixelBox> textBox(const GraphicsOperation& text) {
    std::optional<PixelBox> box;
    forEachTextRun(text, [&box](int x, int y, int width, int height) {
        const PixelBox run{x, y, x + width - 1, y + height - 1};
        box = box ? PixelBox{std::min(box->left, run.left), std::min(box->top, run.top),
                             std::max(box->right, run.right), std::max(box->bottom, run.bottom)}
                  : run;
    });
    return box;
}

// The box of what the operation paints, in the picture as well as on the
// screen; none where it cannot be told.
std::optional<PixelBox> paintedBox(const GraphicsOperation& operation) {
    const std::array<int, 4>& n = operation.numbers;
    switch (operation.kind) {
        case GraphicsOperation::Kind::line:
        case GraphicsOperation::Kind::rect:
        case GraphicsOperation::Kind::bar: return boxOfCorners(n);
        case GraphicsOperation::Kind::circle: return PixelBox{n[0] - n[2], n[1] - n[2], n[0] + n[2], n[1] + n[2]};
        case GraphicsOperation::Kind::poly: {
            if (operation.points.empty()) return std::nullopt;
            PixelBox box{operation.points[0].x, operation.points[0].y, operation.points[0].x, operation.points[0].y};
            for (const TracePoint& point : operation.points) {
                box = {std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
                       std::max(box.bottom, point.y)};
            }
            return PixelBox{box.left - cornerReach, box.top - cornerReach, box.right + cornerReach,
                            box.bottom + cornerReach};
        }
        case GraphicsOperation::Kind::text: return textBox(operation);
        case GraphicsOperation::Kind::init: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void GraphicsRecording::record(std::string_view traceLine) {
    std::optional<GraphicsOperation> operation = parseTraceLine(traceLine);
    if (!operation) return;
    if (operation->kind == GraphicsOperation::Kind::init) {
        operations_.clear();
        return;
    }
    // What no longer shows is forgotten, so that a screen drawn over and over
    // (a cursor walking the periodic table) does not grow the recording: an
    // operation done again paints the same pixels last, and a bar paints every
    // pixel of its box, hiding what lies wholly beneath it.
    std::erase(operations_, *operation);
    if (operation->kind == GraphicsOperation::Kind::bar) {
        const PixelBox bar = boxOfCorners(operation->numbers);
        std::erase_if(operations_, [&bar](const GraphicsOperation& earlier) {
            const std::optional<PixelBox> box = paintedBox(earlier);
            return box && box->within(bar);
        });
    }
    operations_.push_back(std::move(*operation));
}

}  // namespace pictures
