/*
 * Turns a Phrase into words by taking its row's English text from phraseTexts, passing it to
 * language::tr under the context "said", and, for the second overload, filling its numbered places
 * with filledIn.
 */
#include "screen/spoken_phrases.h"

#include <cstddef>

#include "language/language.h"
#include "screen/spoken_phrase_texts.h"
#include "screen/text_places.h"

namespace screen {

std::string_view phrase(Phrase which) {
    return language::tr("said", phraseTexts[static_cast<std::size_t>(which)].text);
}

std::string phrase(Phrase which, std::initializer_list<std::string_view> values) {
    return filledIn(phrase(which), values);
}

}  // namespace screen
