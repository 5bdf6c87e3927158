// The program in a browser tab: the virtual PC on the page's canvas, running
// Elemarium from the data files in its current directory /data (the bundled
// ones, or those the user gave the page).

#include <unistd.h>

#include <string>
#include <vector>

#include "app/elemarium.h"
#include "host/web/web_host.h"
#include "platform/machine.h"

int main(int argc, char* argv[]) {
    if (chdir("/data") != 0) return 1;
    static web::WebHost host;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    platform::startMachine(platform::MachineConfig{}, host, arguments);
    app::runElemarium();
}
