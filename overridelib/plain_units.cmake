# plain_units.cmake - the test override library's table without <windows.h>,
# used by overridelib/CMakeLists.txt and the native sanitizer build alike.
set(OVERRIDELIB_PLAIN_UNITS
  ${CMAKE_CURRENT_LIST_DIR}/override_table.cpp)
