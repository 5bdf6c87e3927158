// Generator of data/prvkyus.dat, the element data file of the periodic table:
// one line per element 1..118, ten fields separated by "|", each within the
// width of its slot in the element record (ptable/element_data.h). The build makes it; run it by hand after
// changing a source or a correction, and commit the file (a test regenerates
// it and compares):
//
//   build/tools/make_element_data /usr/share/bodr/elements.xml > data/prvkyus.dat
//
// Where each field comes from:
//   1  atomic number                 the element's place in the table
//   2  Czech name (Kamenický bytes)  the table of names in element_line.cpp
//   3  symbol                        bodr elements.xml (current symbols, so 104 is Rf;
//                                    113, 115, 117, 118 corrected from its placeholders)
//   4  relative atomic mass          bodr; a whole number there is the mass number of the
//                                    longest-lived isotope and is shown in brackets, "[226]"
//   5  melting point, degrees C      libelemental (kelvin less 273.15), bodr where it has none
//   6  boiling point, degrees C      libelemental (kelvin less 273.15), bodr where it has none
//   7  Pauling electronegativity     bodr
//   8  English name                  bodr (corrected as the symbols); the table's own
//                                    symbol in brackets where the table's cell shows
//                                    another than today's
//   9  density, kg per cubic metre   libelemental
//   10 common oxidation states       libelemental
// and everywhere the corrections of element_corrections.cpp, which also tells
// how values are chosen. A value that no source knows is "-". A value wider
// than its field is rounded to fit (never cut mid-number); a text that does
// not fit stops the generator.

#include <cstdio>

#include "tools/element_decimal.h"
#include "tools/element_line.h"
#include "tools/element_sources.h"

int main(int argc, char** argv) {
    if (argc != 2) tools::failElementData("usage: make_element_data BODR-ELEMENTS.XML > prvkyus.dat");
    for (const tools::ElementSources& element : tools::readElementSources(argv[1]))
        std::printf("%s\n", tools::elementLine(element).c_str());
    return 0;
}
