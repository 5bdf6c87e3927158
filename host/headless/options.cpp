/*
 * Reads the headless host's command line into an Options value and builds the translated --help
 * text. parseOptions walks the arguments once, from left to right, and stops at the first error,
 * at "--", or at the first argument that is not an option. Everything after that point becomes the
 * program's own arguments. Options that take a value read it through a lambda that advances the
 * shared index. --adapter and --device-error look names up in the small tables here, and
 * parseDeviceError uses splitAtColons and number to check each field of OP:CODE:DEVICE[:N].
 */
#include "host/headless/options.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "host/core/language_choice.h"
#include "language/language.h"
#include "ptable/table_view.h"

namespace headless {

namespace {

// Pairs an --adapter word with its adapter; names are matched exactly, so case matters.
struct AdapterName {
    const char* name;
    platform::Adapter adapter;
};
constexpr std::array<AdapterName, 4> adapterNames{{
    {"vga", platform::Adapter::vga},
    {"mcga", platform::Adapter::mcga},
    {"ega", platform::Adapter::ega},
    {"cga", platform::Adapter::cga},
}};

// Pairs the OP word of --device-error with the file operation it makes fail.
struct OperationName {
    const char* name;
    platform::FileOperation operation;
};
constexpr std::array<OperationName, 3> operationNames{{
    {"open", platform::FileOperation::open},
    {"read", platform::FileOperation::read},
    {"seek", platform::FileOperation::seek},
}};

// The largest N accepted in OP:CODE:DEVICE:N.
constexpr std::uint32_t highestOccurrence = 1000000;

// A decimal number from `lowest` to `highest`, all of the text; none otherwise.
std::optional<std::uint32_t> number(std::string_view text, std::uint32_t lowest, std::uint32_t highest) {
    std::uint32_t value = 0;
    // from_chars into an unsigned type accepts no sign and no leading space. A value past the
    // range of uint32_t gives an error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Three kinds of text are refused here. Empty text is one. Text with trailing characters is
    // another: "12x" stops at 'x', so end is short of the text's end. An overflowing number is the
    // third. "007" is accepted as 7.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// Splits at every colon and keeps empty parts, so the result always has at least one part. For
// example, "read:2:B" gives read, 2 and B; "a::" gives a and two empty parts; text without a colon
// is one part.
std::vector<std::string_view> splitAtColons(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t colon = text.find(':');
        parts.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos) return parts;
        text.remove_prefix(colon + 1);
    }
}

// OP:CODE:DEVICE[:N] (options.h); the error message when it is not that.
std::string parseDeviceError(std::string_view text, DeviceErrorInjection& injection) {
    const std::vector<std::string_view> parts = splitAtColons(text);
    // Three parts are required and a fourth, N, is optional; "read:2" or "read:2:B:1:x" ends here.
    if (parts.size() < 3 || parts.size() > 4) {
        return "--device-error needs OP:CODE:DEVICE[:N], e.g. read:2:B, not " + std::string(text);
    }
    bool knownOperation = false;
    // The loop does not stop at a match, but the names in the table differ, so at most one entry
    // sets the operation.
    for (const OperationName& entry : operationNames) {
        if (parts[0] == entry.name) {
            injection.operation = entry.operation;
            knownOperation = true;
        }
    }
    if (!knownOperation) return "unknown file operation: " + std::string(parts[0]) + " (open, read or seek)";
    // CODE must fit the range 0 to 15 before it is narrowed to a byte below.
    const std::optional<std::uint32_t> code = number(parts[1], 0, 15);
    if (!code) return "device fault code must be 0 to 15, not " + std::string(parts[1]);
    injection.fault.code = static_cast<std::uint8_t>(*code);
    const std::string_view device = parts[2];
    // "printer" is matched exactly and leaves the drive at its default. A drive letter in either
    // case counts from A: "b" or "B" gives drive 1.
    if (device == "printer") {
        injection.fault.notDisk = true;
    } else if (device.size() == 1 && std::isalpha(static_cast<unsigned char>(device[0])) != 0) {
        injection.fault.drive = static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(device[0])) - 'A');
    } else {
        return "device must be a drive letter A to Z or printer, not " + std::string(device);
    }
    // Without N, occurrence keeps its default of 1, so the first operation of that kind fails.
    if (parts.size() == 4) {
        const std::optional<std::uint32_t> occurrence = number(parts[3], 1, highestOccurrence);
        if (!occurrence) return "the operation that fails must be counted from 1, not " + std::string(parts[3]);
        injection.occurrence = *occurrence;
    }
    // An empty message means the text was understood.
    return "";
}

}  // namespace

// Each of the three parts goes through tr under the "help" context. The blank lines are added
// between them so translators do not handle them.
std::string usageText() {
    using language::tr;
    // Three parts, each translated as a whole, a blank line between them.
    std::string text;
    text += tr("help",
               // TRANSLATORS: the start of the headless program's --help, in UTF-8 on a terminal:
               // lines of at most 79 columns.
               "Usage: elemarium-headless [OPTION]... [--] [ARGUMENT]...\n"
               "Runs Elemarium without a window: keys come from a script, and each snap\n"
               "writes what the display shows (NNN.png, NNN.vram, NNN.txt).\n");
    text += '\n';
    text += tr("help",
               // TRANSLATORS: the options of the headless program's --help: lines of at most 79
               // columns; the options and the words they take (vga, original, today, en, cs, de,
               // open, ...) stay, the column of their descriptions may move. The key script
               // quits with the main menu's hotkey for Quit.
               "  --data-dir DIR     run the program in DIR, where it reads prvkyus.dat and\n"
               "                     vzorceus.ndx (default: the current directory); --cwd DIR\n"
               "                     says the same\n"
               "  --keys SCRIPT      the key script, e.g. 'p Right Enter snap Esc Esc q'\n"
               "  --keys-file FILE   the key script read from FILE\n"
               "  --out DIR          where the snapshots go (created when missing)\n"
               "  --svg              also write each graphics screen as NNN.svg\n"
               "  --paper            pictures of graphics screens dark on white, for printing\n"
               "  --trace FILE       write the graphics operations to FILE\n"
               "  --sound FILE       write the tones, pauses and bells to FILE\n"
               "  --speech FILE      write what the program says to FILE, a line each\n"
               "  --adapter NAME     the display adapter: vga (default), mcga, ega or cga\n"
               "  --mono             a monochrome display (text mode 7)\n"
               "  --table today      show today's table of 118 elements first (default:\n"
               "                     original, the table of 112; T on the table switches)\n"
               "  --language CODE    show and say the texts in this language: en, cs or de\n"
               "                     (default: as LANGUAGE, LC_ALL, LC_MESSAGES, LANG ask)\n"
               "  --device-error OP:CODE:DEVICE[:N]\n"
               "                     make the N-th open, read or seek meet a device fault\n"
               "  --help             show this help and end\n"
               "  --version          show the version and end\n");
    text += '\n';
    text += tr("help",
               // TRANSLATORS: the end of the headless program's --help: lines of at most 79 columns.
               "The program's own arguments follow the options: \"-\" chooses the plain\n"
               "display. Exit status: the program's own (0 after Quit); 2 for a command\n"
               "line or key script that cannot be used. See elemarium-headless(1).\n");
    return text;
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    std::size_t i = 0;
    // Options that take a value, and where each one's value goes.
    auto value = [&](const std::string& option, std::optional<std::string>& target) {
        if (i + 1 >= arguments.size()) {
            options.error = option + " needs a value";
            return;
        }
        target = arguments[++i];
    };
    // The loop also stops when an error has been set, including one set inside the lambda.
    for (; i < arguments.size() && options.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        // The extra ++i is needed because break skips the loop's own increment. This leaves i just
        // past "--", at the first program argument.
        if (argument == "--") {
            ++i;
            break;
        }
        if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--cwd" || argument == "--data-dir") {
            value(argument, options.workingDirectory);
        } else if (argument == "--keys") {
            value(argument, options.keys);
        } else if (argument == "--keys-file") {
            value(argument, options.keysFile);
        } else if (argument == "--out") {
            value(argument, options.outDirectory);
        } else if (argument == "--trace") {
            value(argument, options.traceFile);
        } else if (argument == "--sound") {
            value(argument, options.soundFile);
        } else if (argument == "--speech") {
            value(argument, options.speechFile);
        } else if (argument == "--svg") {
            options.svg = true;
        } else if (argument == "--paper") {
            options.paper = true;
        } else if (argument == "--mono") {
            options.machine.monoDisplay = true;
        } else if (argument == "--table") {
            std::optional<std::string> name;
            value(argument, name);
            // The break is needed before *name is used, because name stays empty when the value
            // was missing.
            if (!options.error.empty()) break;
            const std::optional<ptable::TableEdition> edition = ptable::editionNamed(*name);
            if (!edition) {
                options.error = "unknown table: " + *name + " (original or today)";
                break;
            }
            options.table = *edition;
        } else if (argument == "--language") {
            value(argument, options.language);
            if (!options.error.empty()) break;
            // The message unknownLanguage returns becomes the error. Parsing goes on only while
            // that message is empty.
            options.error = host_core::unknownLanguage(*options.language);
        } else if (argument == "--adapter") {
            std::optional<std::string> name;
            value(argument, name);
            if (!options.error.empty()) break;
            bool known = false;
            // This is the same no-break lookup as in parseDeviceError; an unmatched name leaves
            // the adapter unchanged and sets the error.
            for (const AdapterName& entry : adapterNames) {
                if (*name == entry.name) {
                    options.machine.adapter = entry.adapter;
                    known = true;
                }
            }
            if (!known) options.error = "unknown adapter: " + *name + " (vga, mcga, ega or cga)";
        } else if (argument == "--device-error") {
            std::optional<std::string> text;
            value(argument, text);
            if (!options.error.empty()) break;
            DeviceErrorInjection injection;
            options.error = parseDeviceError(*text, injection);
            if (!options.error.empty()) break;
            // The platform keeps one pending fault per kind of operation.
            for (const DeviceErrorInjection& earlier : options.deviceErrors) {
                // A duplicate sets the error, which ends the loop after this branch. The error
                // return then drops the options that were collected.
                if (earlier.operation == injection.operation) {
                    options.error = "--device-error given twice for one kind of operation";
                }
            }
            options.deviceErrors.push_back(injection);
        } else if (argument.size() > 1 && argument[0] == '-') {
            options.error = "unknown option: " + argument;
        } else {
            // There is no ++i here, so i still points at this argument and it becomes the first
            // program argument.
            break;  // the program's own arguments begin
        }
    }
    // When there is an error, programArguments stays empty.
    if (!options.error.empty()) return options;
    // This check runs after the loop, so the two options clash in either order.
    if (options.keys && options.keysFile) {
        options.error = "--keys and --keys-file exclude each other";
        return options;
    }
    // When i equals the argument count, the list of program arguments is empty.
    options.programArguments.assign(arguments.begin() + static_cast<long>(i), arguments.end());
    return options;
}

}  // namespace headless
