#pragma once
// Texts with numbered places, {1} to {9}, for what a text tells of the
// screen it belongs to ("Chyba na disku {1}:", "{1}, {2} of {3}"): a
// translation puts the places where its language needs them.

#include <initializer_list>
#include <string>
#include <string_view>

namespace screen {

// The text with {1} filled by the first value, {2} by the second, and so on;
// a place without a value stays empty.
std::string filledIn(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace screen
