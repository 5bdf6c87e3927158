#pragma once
// The language a host's program speaks, chosen once before it starts: the
// code the user gave (--language) when there is one, else the user's locale
// variables, read as a gettext program reads them (a language without a
// catalogue is English, silently).

#include <optional>
#include <string>

namespace host_core {

// The message for a --language code that names no language there is,
// naming those there are; empty for a known one.
std::string unknownLanguage(const std::string& code);

// Chooses the language: `requested` (known, see unknownLanguage) or the
// locale's.
void chooseProgramLanguage(const std::optional<std::string>& requested);

}  // namespace host_core
