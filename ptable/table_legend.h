#pragma once
// The legend of a coloured table, above the d block where the table has no
// cells: the property and its unit, the ramp's colours with the lowest value
// under the first and the highest under the last, and the colour of a value
// that is not known.

#include "ptable/cell_colours.h"
#include "ptable/colour_ramp.h"
#include "ptable/element_property.h"

namespace ptable {

// Draws the legend in the table area; the drawing colour is white afterwards.
void drawLegend(ElementProperty property, const ValueRange& range, const ColourRamp& ramp);

}  // namespace ptable
