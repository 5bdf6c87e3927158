#pragma once
// What the two packaged element data sets say about elements 1..118, in the
// units of the element data file: bodr's elements.xml (read as written) and
// libelemental (read through its library). An empty text: the source has no
// value.

#include <string>
#include <vector>

namespace tools {

struct ElementSources {
    int atomicNumber = 0;
    // bodr, as its elements.xml writes them.
    std::string symbol;
    std::string name;
    std::string mass;  // a whole number: the mass number of the longest-lived isotope
    std::string bodrMeltingKelvin;
    std::string bodrBoilingKelvin;
    std::string electronegativity;  // Pauling
    // libelemental.
    std::string meltingKelvin;
    std::string boilingKelvin;
    // kg per cubic metre: the solid at 20 degrees C, the liquid for the
    // elements liquid at 20 degrees C (bromine, mercury), the gas at 0 degrees C
    // and 101.325 kPa.
    std::string density;
    // The common oxidation states, highest first, as "+3,+2"; without the zero
    // and negative states of the metals (they occur only in carbonyl-like
    // complexes).
    std::string oxidationStates;
};

constexpr int generatedElementCount = 118;

// Elements 1..118 in order; stops the generator when a source cannot be read.
std::vector<ElementSources> readElementSources(const char* bodrElementsXml);

}  // namespace tools
