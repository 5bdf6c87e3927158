# Writes the C++ source of the data files that come with the page, built into
# the program (the browser has no disk to read them from):
#   cmake -DOUTPUT=FILE.cpp -DDATA_FILES=PATH,PATH,... -P bundled_data.cmake
# Each is held under its file name, as the program opens it.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" data_files "${DATA_FILES}")
set(arrays "")
set(entries "")
set(index 0)
string(REPEAT "0x..," 16 sixteen_bytes)
foreach(path IN LISTS data_files)
  get_filename_component(name ${path} NAME)
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "// ${name}\nconstexpr std::uint8_t file${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "        {\"${name}\", {std::begin(file${index}), std::end(file${index})}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
// The data files that come with the page (written by bundled_data.cmake).
#include <cstdint>
#include <iterator>

#include "host/web/bundled_data.h"

namespace web {

namespace {

@arrays@
}  // namespace

std::vector<platform::HeldFile> bundledDataFiles() {
    return {
@entries@    };
}

}  // namespace web
]] @ONLY)
