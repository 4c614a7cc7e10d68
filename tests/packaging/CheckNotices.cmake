# Fails when the Windows downloads' notices do not cover the Windows Qt in use:
#   cmake -DQT_PREFIX=... -DRECORD=... -DNOTICES=... -P CheckNotices.cmake
# RECORD (qt-components.txt) names the Qt build it was made from and each bundled
# component compiled into it; NOTICES is the notices file as shipped.
cmake_minimum_required(VERSION 3.25)

foreach(input QT_PREFIX RECORD NOTICES)
  if(NOT EXISTS "${${input}}")
    message(FATAL_ERROR "${input} '${${input}}' does not exist")
  endif()
endforeach()

set(remake "run scripts/windows-notices against the Windows Qt in use (docs/windows.md)")
file(STRINGS "${RECORD}" record)
list(POP_FRONT record first)
get_filename_component(qt_name "${QT_PREFIX}" NAME)
if(NOT first STREQUAL "qt-windows ${qt_name}")
  message(FATAL_ERROR "the notices were made from another Windows Qt ('${first}'), "
                      "this build uses ${qt_name}: ${remake}")
endif()

file(READ "${NOTICES}" notices)
string(REPLACE "\r\n" "\n" notices "${notices}")
set(missing "")
set(ids "")
foreach(line IN LISTS record)
  string(REGEX REPLACE " .*" "" id "${line}")
  list(APPEND ids "${id}")
  # A notice gives the component's attribution id in its title, then its licence and text.
  string(FIND "${notices}" "Qt attribution id ${id})\n" at)
  if(at EQUAL -1)
    list(APPEND missing "${id}")
  endif()
endforeach()

# A check that needs no source: each bundled library of the Qt build must be a component
# of the record, so a library that a newer Qt bundles cannot go unnoticed.
set(bundled_ids Freetype freetype Harfbuzz harfbuzz-ng Libjpeg libjpeg Libpng libpng
                Pcre2 pcre2 ZLIB zlib)
file(GLOB libraries RELATIVE "${QT_PREFIX}/lib" "${QT_PREFIX}/lib/libQt6Bundled*.a")
foreach(library IN LISTS libraries)
  string(REGEX REPLACE "^libQt6Bundled(.*)\\.a$" "\\1" bundled "${library}")
  list(FIND bundled_ids "${bundled}" at)
  if(at EQUAL -1)
    list(APPEND missing "${library} (a bundled library this check does not know)")
    continue()
  endif()
  math(EXPR at "${at} + 1")
  list(GET bundled_ids ${at} id)
  if(NOT id IN_LIST ids)
    list(APPEND missing "${library} (not in the record)")
  endif()
endforeach()

foreach(part "LGPL-3.0" "GNU LESSER GENERAL PUBLIC LICENSE" "GNU GENERAL PUBLIC LICENSE"
             "GCC RUNTIME LIBRARY EXCEPTION" "winpthreads" "apt-get source qt6-base="
             "scripts/qt-windows")
  string(FIND "${notices}" "${part}" at)
  if(at EQUAL -1)
    list(APPEND missing "'${part}'")
  endif()
endforeach()

if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "the notices lack: ${missing}; ${remake}")
endif()
list(LENGTH ids count)
message(STATUS "the notices cover the ${count} components compiled into ${qt_name}")
