# plain_units.cmake - the simulated driver's units without <windows.h>
# (everything but sim_driver.cpp), used by simdriver/CMakeLists.txt and the
# native sanitizer build alike.
set(SIMDRIVER_PLAIN_UNITS
  ${CMAKE_CURRENT_LIST_DIR}/ascii_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drive_set.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drive_set_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drive_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/handle_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/request_log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sim_calls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/smart_replies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/smart_requests.cpp)
