#include "ptable/element_names.h"

#include <optional>

#include "language/language.h"
#include "ptable/element_data.h"
#include "screen/local_text.h"
#include "screen/spoken_text.h"

namespace ptable {

namespace {

// The translation of a name the file writes; nothing where the file's text
// stands (English, a name the catalogue lacks, an empty field).
std::optional<std::string_view> translatedName(std::string_view fileText) {
    if (language::chosenLanguage() == language::english) return std::nullopt;
    const std::string english = screen::spokenText(fileText);
    if (english.empty()) return std::nullopt;
    const std::string_view translation = language::tr("element", english);
    if (translation == english) return std::nullopt;
    return translation;
}

}  // namespace

std::string shownElementName(std::string_view fileText) {
    const std::optional<std::string_view> translation = translatedName(fileText);
    if (!translation) return std::string(fileText);
    return screen::inScreenCodePage(*translation).substr(0, fieldWidth::name);
}

std::string spokenElementName(std::string_view fileText) {
    const std::optional<std::string_view> translation = translatedName(fileText);
    return translation ? screen::spokenUtf8(*translation) : screen::spokenText(fileText);
}

}  // namespace ptable
