# plain_units.cmake - the patch installer's rules without <windows.h>
# (folders, the own-folder decision, location choice, registry text, path
# guard, module file pairing, work names and leftovers, line ends, the last
# line), used by talvptch/CMakeLists.txt and the native sanitizer build
# alike.
set(TALVPTCH_PLAIN_UNITS
  ${CMAKE_CURRENT_LIST_DIR}/check_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dir_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_identity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/leftovers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_ends.cpp
  ${CMAKE_CURRENT_LIST_DIR}/location.cpp
  ${CMAKE_CURRENT_LIST_DIR}/module_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outcome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path_guard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registry_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/work_names.cpp)
