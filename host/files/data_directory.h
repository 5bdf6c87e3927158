#pragma once
// Where a host runs the program, and so where the program reads its data
// files (it reads them from its current directory):
//
//   1. the directory given with --data-dir, which must exist;
//   2. the current directory, when it holds a data file of its own
//      (host_core::dataFileNames, in any case of its letters, as the
//      program opens them): users keep and edit their own files there;
//   3. otherwise the installed data directory, ../share/elemarium beside the
//      program's own directory, or data/ beside the program in a build tree
//      (the build lays the data files out there, wherever the tree stands);
//   4. otherwise the current directory, where the program says that the files
//      are missing.

#include <optional>
#include <string>

namespace host_files {

struct DataDirectoryRequest {
    std::optional<std::string> asked;  // --data-dir
    std::string currentDirectory;
    std::string programDirectory;  // the directory the executable is in
};

struct DataDirectoryChoice {
    std::string directory;  // where to run; the current directory when empty
    std::string error;      // why the asked directory cannot be used
    bool found = true;      // false when no data file was found anywhere (4.)
};

DataDirectoryChoice chooseDataDirectory(const DataDirectoryRequest& request);

// The directory of the running executable; empty when it cannot be told.
std::string programDirectory();

// Chooses the data directory for this process and moves into it; what went
// wrong with an asked directory (error), and whether data files were found.
DataDirectoryChoice enterDataDirectory(const std::optional<std::string>& asked);

}  // namespace host_files
