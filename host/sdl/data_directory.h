#pragma once
// Where the desktop program runs, and so where it reads its data files (the
// program reads them from its current directory):
//
//   1. the directory given with --data-dir, which must exist;
//   2. the current directory, when it holds prvkyus.dat or vzorceus.ndx of
//      its own: users keep and edit their own files there;
//   3. otherwise the installed data directory, ../share/elemarium beside the
//      program's own directory, or data/ of the source tree for a program
//      built in a folder of it (build/elemarium);
//   4. otherwise the current directory, where the program says that the files
//      are missing.

#include <optional>
#include <string>

namespace desktop {

struct DataDirectoryRequest {
    std::optional<std::string> asked;  // --data-dir
    std::string currentDirectory;
    std::string programDirectory;  // the directory the executable is in
};

struct DataDirectoryChoice {
    std::string directory;  // where to run; the current directory when empty
    std::string error;      // why the asked directory cannot be used
};

DataDirectoryChoice chooseDataDirectory(const DataDirectoryRequest& request);

}  // namespace desktop
