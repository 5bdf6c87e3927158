# Writes the site's service worker (service_worker.js, from service_worker.js.in)
# for the files of a built site folder, its build named from their content:
#   cmake -DSITE_DIR=FOLDER [-DSITE_FILES=NAME,NAME,...] -P service_worker.cmake
# Every file of the folder but the worker itself is kept for use offline:
# the languages' catalogues (*.catalogue) once the page has fetched them, the
# rest as the worker is installed.
# With SITE_FILES (the build's list), files of the folder that are not among
# them, left from an older build, are removed first: the folder holds the
# site alone, to be copied anywhere.
cmake_minimum_required(VERSION 3.25)
get_filename_component(SITE_DIR ${SITE_DIR} ABSOLUTE)
file(GLOB files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
if(DEFINED SITE_FILES)
  string(REPLACE "," ";" site_files "${SITE_FILES};service_worker.js")
  foreach(file IN LISTS files)
    if(NOT file IN_LIST site_files)
      message(STATUS "Removing ${file}, no longer part of the site")
      file(REMOVE_RECURSE ${SITE_DIR}/${file})
    endif()
  endforeach()
  file(GLOB files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
endif()
list(REMOVE_ITEM files service_worker.js)
list(SORT files)
set(digests "")
set(quoted "")
set(quoted_languages "")
foreach(file IN LISTS files)
  if(IS_DIRECTORY ${SITE_DIR}/${file})
    continue()
  endif()
  file(SHA256 ${SITE_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  if(file MATCHES "\\.catalogue$")
    list(APPEND quoted_languages "'${file}'")
  else()
    list(APPEND quoted "'${file}'")
  endif()
endforeach()
string(SHA256 BUILD "${digests}")
string(SUBSTRING ${BUILD} 0 16 BUILD)
list(JOIN quoted ", " FILES)
list(JOIN quoted_languages ", " LANGUAGE_FILES)
configure_file(${CMAKE_CURRENT_LIST_DIR}/service_worker.js.in ${SITE_DIR}/service_worker.js @ONLY)
