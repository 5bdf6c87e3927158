#pragma once
// The colours a property's values are drawn in: a ramp of the palette's
// colours from the lowest value to the highest, and a colour of its own for
// a value that is not known. None of them is black (the cells' texts), light
// grey (the cell under the cursor) or another ramp's step.

#include <cstdint>
#include <optional>
#include <span>

namespace ptable {

struct ColourRamp {
    std::span<const std::uint8_t> steps;  // the lowest values' colour first
    std::uint8_t notKnown = 0;
};

// The ramp of a colour display, or of a monochrome one, which shows the
// colours as greys: fewer steps, each lighter than the one before.
const ColourRamp& colourRamp(bool colourDisplay);

// The range lowest..highest cut into equal parts, one for each step: the
// step a value falls on, the highest value on the last one. Step 0 when the
// range is a single value.
int rampStep(double value, double lowest, double highest, int stepCount);

// The colour of a value on the ramp, or its not-known colour.
std::uint8_t rampColour(const ColourRamp& ramp, std::optional<double> value, double lowest, double highest);

}  // namespace ptable
