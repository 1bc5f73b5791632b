# plain_units.cmake - the capture program's units without <windows.h>: its
# command line, the record of the survey's calls and its drive-set text,
# used by talvcapt/CMakeLists.txt and the native sanitizer build alike.
set(TALVCAPT_PLAIN_UNITS
  ${CMAKE_CURRENT_LIST_DIR}/capture_args.cpp
  ${CMAKE_CURRENT_LIST_DIR}/capture_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/capture_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_builder.cpp)
