#include "ptable/colour_ramp.h"

#include <algorithm>

namespace ptable {

namespace {

// From cool to warm: light blue, light cyan, light green, yellow, light red.
// On paper each prints in an ink of its own (blue, cyan, green, brown, red),
// and black texts read on every one of them.
constexpr std::uint8_t colourSteps[] = {9, 11, 10, 14, 12};
// As greys on a monochrome display (30 % red, 59 % green, 11 % blue of each
// colour): dark grey 85, light red 136, light cyan 204, well apart from the
// cursor's light grey (170) and the not-known white (255).
constexpr std::uint8_t monochromeSteps[] = {8, 12, 11};
// White: on paper black, on every display apart from the ramp and the cursor.
constexpr std::uint8_t notKnownColour = 15;

constexpr ColourRamp colourDisplayRamp{colourSteps, notKnownColour};
constexpr ColourRamp monochromeRamp{monochromeSteps, notKnownColour};

}  // namespace

const ColourRamp& colourRamp(bool colourDisplay) { return colourDisplay ? colourDisplayRamp : monochromeRamp; }

int rampStep(double value, double lowest, double highest, int stepCount) {
    if (stepCount <= 1 || !(highest > lowest)) return 0;
    const double part = (value - lowest) / (highest - lowest) * stepCount;
    return std::clamp(static_cast<int>(part), 0, stepCount - 1);
}

std::uint8_t rampColour(const ColourRamp& ramp, std::optional<double> value, double lowest, double highest) {
    if (!value) return ramp.notKnown;
    const int stepCount = static_cast<int>(ramp.steps.size());
    return ramp.steps[static_cast<std::size_t>(rampStep(*value, lowest, highest, stepCount))];
}

}  // namespace ptable
