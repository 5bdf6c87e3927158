/*
 * Joins the data file names with commas for messages.
 */
#include "host/core/data_files.h"

namespace host_core {

std::string dataFileNameList() {
    std::string list;
    for (const std::string_view name : dataFileNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace host_core
