// The program in a browser tab: the virtual PC on the page's canvas, running
// Elemarium from the data files it holds in memory (the bundled ones, or
// those the user gave the page in their place), in the page's language.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/elemarium.h"
#include "host/web/browser.h"
#include "host/web/bundled_data.h"
#include "host/web/web_host.h"
#include "language/catalogue_file.h"
#include "platform/machine.h"
#include "platform/text_file.h"
#include "ptable/table_view.h"

int main(int argc, char* argv[]) {
    static web::WebHost host;
    // The catalogue of the page's language, which the page has read already
    // for its own texts (none for English, which stays).
    language::chooseCatalogueFile(web::catalogueFile());
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The page's ?table=today comes as "--table today" before the program's
    // own arguments.
    if (arguments.size() >= 2 && arguments[0] == "--table") {
        if (const std::optional<ptable::TableEdition> edition = ptable::editionNamed(arguments[1]))
            ptable::setStartEdition(*edition);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    platform::startMachine(platform::MachineConfig{}, host, arguments);
    std::vector<platform::HeldFile> files = web::bundledDataFiles();
    for (platform::HeldFile& file : web::userDataFiles()) files.push_back(std::move(file));
    platform::holdFiles(std::move(files));
    app::runElemarium();
}
