// elemarium-headless: the program on the virtual PC without a window, for
// tests and for pictures of its screens.

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/elemarium.h"
#include "host/core/data_files.h"
#include "host/core/language_choice.h"
#include "host/files/data_directory.h"
#include "host/files/whole_file.h"
#include "host/headless/headless_host.h"
#include "host/headless/options.h"
#include "platform/machine.h"
#include "platform/text_file.h"
#include "ptable/table_view.h"

namespace {

constexpr int usageStatus = 2;

// Prints the problem and ends the process with status 2, the status the help text gives for a
// command line or key script that cannot be used.
[[noreturn]] void usageError(const std::string& problem) {
    std::fprintf(stderr, "elemarium-headless: %s\n", problem.c_str());
    std::exit(usageStatus);
}

void warning(const std::string& problem) { std::fprintf(stderr, "elemarium-headless: warning: %s\n", problem.c_str()); }

// A command line that could not be understood, with the way to the usage.
[[noreturn]] void commandLineError(const std::string& problem) {
    usageError(problem + "\nTry 'elemarium-headless --help' for more information.");
}

// Returns an empty output file when the option was not given, so each log stays optional. A path
// that cannot be opened ends the program with status 2. Opening with "w" empties any existing
// file.
headless::OutputFile openLog(const std::optional<std::string>& path, const char* what) {
    if (!path) return nullptr;
    headless::OutputFile file(std::fopen(path->c_str(), "w"));
    if (file == nullptr) usageError(std::string("cannot write ") + what + " file " + *path);
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0], the program's own name, is left out.
    const headless::Options options = headless::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) commandLineError(options.error);
    // The language first: the help is in it too.
    host_core::chooseProgramLanguage(options.language);
    if (options.help || options.version) {
        // Help takes precedence when both --help and --version are given; the version string is
        // joined to its text at compile time.
        std::fputs(options.help ? headless::usageText().c_str() : "elemarium-headless " ELEMARIUM_VERSION "\n", stdout);
        return 0;
    }

    // With neither --keys nor --keys-file the script is empty. parseOptions refuses both together,
    // so at most one of the two fills scriptText.
    std::string scriptText;
    if (options.keys) scriptText = *options.keys;
    if (options.keysFile) {
        const std::optional<std::string> text = host_files::readWholeFile(*options.keysFile);
        if (!text) usageError("cannot read key file " + *options.keysFile);
        scriptText = *text;
    }
    headless::KeyScript script = headless::parseKeyScript(scriptText);
    if (!script.error.empty()) {
        const std::string source = options.keysFile ? "key file " + *options.keysFile : "key script";
        usageError(source + ": line " + std::to_string(script.errorLine) + ", column " +
                   std::to_string(script.errorColumn) + ": " + script.error);
    }
    // The script is still run without --out; only its snaps write nothing.
    if (!options.outDirectory && headless::snaps(script)) {
        warning("the script snaps, but no snapshot is written without --out DIR");
    }

    // Output paths are taken as given, before the program moves to its directory.
    if (options.outDirectory && !headless::prepareOutputDirectory(*options.outDirectory)) {
        usageError("cannot write snapshots into " + *options.outDirectory);
    }
    headless::OutputFile trace = openLog(options.traceFile, "trace");
    headless::OutputFile sound = openLog(options.soundFile, "sound");
    headless::OutputFile speech = openLog(options.speechFile, "speech");
    std::string outDirectory = options.outDirectory.value_or("");
    // A relative --out is made absolute against the directory the program started in, because
    // enterDataDirectory changes the working directory below. For example, "shots" started in /tmp
    // becomes "/tmp/shots". If getcwd fails, the path stays relative.
    if (!outDirectory.empty() && outDirectory.front() != '/') {
        std::array<char, 4096> here{};
        if (getcwd(here.data(), here.size()) != nullptr) outDirectory = std::string(here.data()) + "/" + outDirectory;
    }
    // The trace, sound and speech logs were already opened above, so their relative paths are also
    // taken from the starting directory.
    const host_files::DataDirectoryChoice data = host_files::enterDataDirectory(options.workingDirectory);
    if (!data.error.empty()) usageError(data.error);
    if (!data.found) {
        warning("no data files (" + host_core::dataFileNameList() +
                ") here or installed; the program will say they are missing (give --data-dir DIR)");
    }

    const headless::SnapshotKinds kinds{options.svg ? pictures::Vector::svg : pictures::Vector::none,
                                        options.paper ? pictures::Ink::paper : pictures::Ink::screen};
    // Being static, the host lives until the process ends rather than only until this block ends.
    static headless::HeadlessHost host(std::move(script), headless::SnapshotWriter(outDirectory, kinds),
                                       std::move(trace), std::move(sound));
    host.listenTo(std::move(speech));
    platform::startMachine(options.machine, host, options.programArguments);
    // Each injection names a different operation kind, because parseOptions refuses a second one
    // for the same kind.
    for (const headless::DeviceErrorInjection& injection : options.deviceErrors) {
        platform::injectDeviceFault(injection.operation, injection.fault, injection.occurrence);
    }
    ptable::setStartEdition(options.table);
    // If this returns, main falls off its end and the exit status is 0.
    app::runElemarium();
}
