# plain_units.cmake - the module's units that include no <windows.h>: the
# plain functions (launch parsing, the output-file turn's wait, the string
# id scheme, row splitting, attribute classification, frame geometry), by
# folder. The Windows build compiles them into talvidra_plain
# (module/CMakeLists.txt), the native sanitizer build the same list
# (native/CMakeLists.txt); scripts/check-includes.sh names a Win32-free unit
# missing here.
set(TALVIDRA_PLAIN_UNITS
  ${CMAKE_CURRENT_LIST_DIR}/entry/launch_parse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output/html_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output/ini_scan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/path_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings/turn_wait.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strings/string_ids.cpp
  ${CMAKE_CURRENT_LIST_DIR}/survey/attribute_walk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/survey/capability_decision.cpp
  ${CMAKE_CURRENT_LIST_DIR}/survey/key_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/survey/report_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/survey/smart_request.cpp
  ${CMAKE_CURRENT_LIST_DIR}/survey/status_decision.cpp
  ${CMAKE_CURRENT_LIST_DIR}/target_file/identity_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/window_layout.cpp)
