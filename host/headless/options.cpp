#include "host/headless/options.h"

#include <array>

namespace headless {

namespace {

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

}  // namespace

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
    for (; i < arguments.size() && options.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            ++i;
            break;
        }
        if (argument == "--cwd") {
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
        } else if (argument == "--mono") {
            options.machine.monoDisplay = true;
        } else if (argument == "--adapter") {
            std::optional<std::string> name;
            value(argument, name);
            if (!options.error.empty()) break;
            bool known = false;
            for (const AdapterName& entry : adapterNames) {
                if (*name == entry.name) {
                    options.machine.adapter = entry.adapter;
                    known = true;
                }
            }
            if (!known) options.error = "unknown adapter: " + *name + " (vga, mcga, ega or cga)";
        } else if (argument.size() > 1 && argument[0] == '-') {
            options.error = "unknown option: " + argument;
        } else {
            break;  // the program's own arguments begin
        }
    }
    if (!options.error.empty()) return options;
    if (options.keys && options.keysFile) {
        options.error = "--keys and --keys-file exclude each other";
        return options;
    }
    options.programArguments.assign(arguments.begin() + static_cast<long>(i), arguments.end());
    return options;
}

}  // namespace headless
