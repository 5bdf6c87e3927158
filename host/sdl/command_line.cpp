#include "host/sdl/command_line.h"

#include <string_view>

#include "host/core/language_choice.h"
#include "language/language.h"
#include "ptable/table_view.h"

namespace sdl {

std::string usageText() {
    using language::tr;
    // Three parts, each translated as a whole, a blank line between them.
    std::string text;
    text += tr("help",
               // TRANSLATORS: the start of the desktop program's --help, in UTF-8 on a terminal:
               // lines of at most 79 columns.
               "Usage: elemarium [OPTION]... [--] [-]\n"
               "A chemistry reference: a periodic table of 112 elements and the structural\n"
               "formulae of 179 organic substances, behind one keyboard-driven menu.\n");
    text += '\n';
    text += tr("help",
               // TRANSLATORS: the options of the desktop program's --help: lines of at most 79
               // columns; the options and the words they take (original, today, en, cs, de)
               // stay, the column of their descriptions may move.
               "  --data-dir DIR    read prvkyus.dat and vzorceus.ndx from DIR\n"
               "  --integer-scale   show the screen in whole multiples of square pixels\n"
               "                    (default: as large as the window allows, 4:3, the\n"
               "                    pixels' edges kept sharp)\n"
               "  --speech          say what each screen shows, through speech-dispatcher\n"
               "                    (also on when the desktop's screen reader is on)\n"
               "  --table today     show today's table of 118 elements first (T on the\n"
               "                    table switches; default: original, the table of 112)\n"
               "  --language CODE   show and say the texts in this language: en, cs or de\n"
               "                    (default: as LANGUAGE, LC_ALL, LC_MESSAGES, LANG ask)\n"
               "  --help            show this help and end\n"
               "  --version         show the version and end\n"
               "  -                 the plain display: the standard PC characters\n");
    text += '\n';
    text += tr("help",
               // TRANSLATORS: the end of the desktop program's --help: lines of at most 79 columns.
               "Without --data-dir the data files are read from the current directory when\n"
               "it holds either of them, and otherwise from the installed data directory.\n"
               "F11 switches full screen on and off, Pause speech. See elemarium(1).\n");
    return text;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            ++i;
            break;
        }
        if (argument == "--help") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (argument == "--integer-scale") {
            line.scaling = Scaling::integer;
        } else if (argument == "--speech") {
            line.speech = true;
        } else if (argument == "--data-dir") {
            if (i + 1 >= arguments.size()) {
                line.error = "--data-dir needs a directory";
                return line;
            }
            line.dataDirectory = arguments[++i];
        } else if (argument == "--table") {
            const std::optional<ptable::TableEdition> edition =
                i + 1 < arguments.size() ? ptable::editionNamed(arguments[++i]) : std::nullopt;
            if (!edition) {
                line.error = "--table needs original or today";
                return line;
            }
            line.table = *edition;
        } else if (argument == "--language") {
            if (i + 1 >= arguments.size()) {
                line.error = "--language needs a language's code";
                return line;
            }
            line.language = arguments[++i];
            line.error = host_core::unknownLanguage(*line.language);
            if (!line.error.empty()) return line;
        } else if (argument.size() > 1 && argument[0] == '-') {
            line.error = "unknown option: " + argument;
            return line;
        } else {
            break;  // the program's own arguments begin
        }
    }
    line.programArguments.assign(arguments.begin() + static_cast<long>(i), arguments.end());
    return line;
}

}  // namespace sdl
