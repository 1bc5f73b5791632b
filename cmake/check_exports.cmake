# check_exports.cmake - fails unless every name in NAMES is in the export
# table of FILE, exactly as written (so "WndProc", not "WndProc@16").
#   cmake -DOBJDUMP=<objdump> -DFILE=<dll or exe> -DNAMES=a,b -P check_exports.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/read_pe_dump.cmake)

# The names are the last word of the lines of the name pointer table.
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]+\\[[^\n]*\n)*)" table "${dump}")
set(table "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "[^ \t\n]+\n" words "${table}")
set(exported "")
foreach(word ${words})
  string(STRIP "${word}" word)
  list(APPEND exported "${word}")
endforeach()

string(REPLACE "," ";" names "${NAMES}")
foreach(name ${names})
  if(NOT name IN_LIST exported)
    message(FATAL_ERROR "${FILE} does not export ${name}; its exports: ${exported}")
  endif()
endforeach()
message(STATUS "${FILE} exports ${names}")
