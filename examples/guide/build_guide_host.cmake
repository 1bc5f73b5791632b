# build_guide_host.cmake - builds the whole host of docs/guide.md from the
# page itself: the C block that opens with "/* minhost.c" becomes minhost.c
# in OUT, and the first sh block after it, the build command the page shows,
# runs there as it stands. A compiler warning stops the build as an error
# does: the page's code compiles cleanly with the page's command.
#   cmake -DGUIDE=<docs/guide.md> -DOUT=<folder> -P build_guide_host.cmake
file(READ ${GUIDE} guide)
string(FIND "${guide}" "```c\n/* minhost.c" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${GUIDE}: no C block that opens with \"/* minhost.c\"")
endif()
math(EXPR start "${start} + 5")
string(SUBSTRING "${guide}" ${start} -1 rest)
string(FIND "${rest}" "\n```" end)
if(end EQUAL -1)
  message(FATAL_ERROR "${GUIDE}: the C block of minhost.c has no end")
endif()
math(EXPR end "${end} + 1")
string(SUBSTRING "${rest}" 0 ${end} source)
string(SUBSTRING "${rest}" ${end} -1 rest)
file(WRITE ${OUT}/minhost.c "${source}")

string(FIND "${rest}" "```sh\n" command_start)
if(command_start EQUAL -1)
  message(FATAL_ERROR "${GUIDE}: no sh block with the build command after minhost.c")
endif()
math(EXPR command_start "${command_start} + 6")
string(SUBSTRING "${rest}" ${command_start} -1 rest)
string(FIND "${rest}" "\n" command_end)
string(SUBSTRING "${rest}" 0 ${command_end} command)
separate_arguments(command UNIX_COMMAND "${command}")
file(REMOVE ${OUT}/MINHOST.EXE)
execute_process(COMMAND ${command} WORKING_DIRECTORY ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT "${output}${errors}" STREQUAL "" OR NOT EXISTS ${OUT}/MINHOST.EXE)
  string(REPLACE ";" " " shown "${command}")
  message(FATAL_ERROR "the guide's build command \"${shown}\" (in ${OUT}) gave ${result}:\n"
    "${output}${errors}")
endif()
