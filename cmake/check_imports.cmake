# check_imports.cmake - fails unless a program loads on Windows 95 and NT 4.0:
# it may import only from the DLLs a bare Windows 95 and NT 4.0 both carry,
# KERNEL32, USER32, GDI32, COMDLG32, ADVAPI32 and the C runtime CRTDLL;
# every function its import table names must be in the list of its DLL in
# LISTS (<DLL name in capitals>.txt, one name at the start of each line that
# is not a comment), no function may be imported by ordinal alone, and the
# PE header may ask for no operating system or subsystem version above 4.0.
#   cmake -DOBJDUMP=<objdump> -DFILE=<exe> -DLISTS=<folder> -P check_imports.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/read_pe_dump.cmake)

set(faults "")
set(system_dlls KERNEL32.DLL USER32.DLL GDI32.DLL COMDLG32.DLL ADVAPI32.DLL CRTDLL.DLL)

# The header: "MajorOSystemVersion\t4" and so on, in decimal.
foreach(kind OSystem Subsystem)
  string(REGEX MATCH "Major${kind}Version[ \t]+([0-9]+)" _ "${dump}")
  set(major "${CMAKE_MATCH_1}")
  string(REGEX MATCH "Minor${kind}Version[ \t]+([0-9]+)" _ "${dump}")
  set(minor "${CMAKE_MATCH_1}")
  if(major STREQUAL "" OR minor STREQUAL "")
    list(APPEND faults "no ${kind} version in the PE header")
  elseif(major GREATER 4 OR (major EQUAL 4 AND minor GREATER 0))
    list(APPEND faults "the PE header asks for ${kind} version ${major}.${minor}, above 4.0")
  endif()
endforeach()

# The import tables: a "DLL Name: X" line, then one line per function,
# "\t<address>\t <hint>  <name>", up to the next blank line.
string(REPLACE ";" "\\;" dump "${dump}")
string(REPLACE "\n" ";" lines "${dump}")
set(dll "")
set(imports 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*DLL Name: (.+)$")
    string(STRIP "${CMAKE_MATCH_1}" dll)
    string(TOUPPER "${dll}" dll)
    set(list_file "${LISTS}/${dll}.txt")
    set(listed OFF)
    if(NOT dll IN_LIST system_dlls)
      list(APPEND faults "imports from ${dll}, which a bare Windows 95 or NT 4.0 lacks")
    elseif(NOT EXISTS "${list_file}")
      list(APPEND faults "imports from ${dll}, which has no list in ${LISTS}")
    else()
      set(listed ON)
      file(STRINGS "${list_file}" entries REGEX "^[^#]")
      set(allowed "")
      foreach(entry IN LISTS entries)
        string(REGEX MATCH "^[^ \t]+" name "${entry}")
        list(APPEND allowed "${name}")
      endforeach()
    endif()
  elseif(line STREQUAL "" OR line MATCHES "^[ \t]*$")
    set(dll "")
  elseif(NOT dll STREQUAL "" AND line MATCHES "^\t[0-9a-fA-F]+\t")
    math(EXPR imports "${imports} + 1")
    if(line MATCHES "^\t[0-9a-fA-F]+\t +[0-9]+ +([A-Za-z_?@$][^ \t]*)$")
      set(name "${CMAKE_MATCH_1}")
      if(listed AND NOT name IN_LIST allowed)
        list(APPEND faults "imports ${dll} ${name}, which is not in ${dll}.txt")
      endif()
    else()
      string(STRIP "${line}" entry)
      list(APPEND faults "imports from ${dll} by ordinal alone: ${entry}")
    endif()
  endif()
endforeach()

if(imports EQUAL 0)
  list(APPEND faults "no imported function found (has the objdump output changed?)")
endif()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${FILE} is not shown to load on Windows 95 and NT 4.0:\n  ${text}")
endif()
message(STATUS "${FILE}: ${imports} imports, all in the lists of ${LISTS}; header 4.0")
