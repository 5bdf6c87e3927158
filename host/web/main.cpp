// The program in a browser tab: the virtual PC on the page's canvas, running
// Elemarium from the data files it holds in memory (the bundled ones, or
// those the user gave the page in their place).

#include <string>
#include <utility>
#include <vector>

#include "app/elemarium.h"
#include "host/web/browser.h"
#include "host/web/bundled_data.h"
#include "host/web/web_host.h"
#include "platform/machine.h"
#include "platform/text_file.h"

int main(int argc, char* argv[]) {
    static web::WebHost host;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    platform::startMachine(platform::MachineConfig{}, host, arguments);
    std::vector<platform::HeldFile> files = web::bundledDataFiles();
    for (platform::HeldFile& file : web::userDataFiles()) files.push_back(std::move(file));
    platform::holdFiles(std::move(files));
    app::runElemarium();
}
