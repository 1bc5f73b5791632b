# build_guide_host.cmake - builds the whole host of docs/guide.md from the
# page itself: the C block that opens with "/* minhost.c" becomes minhost.c
# in OUT, and the first sh block after it, the build command the page shows,
# runs there as it stands. A compiler warning stops the build as an error
# does: the page's code compiles cleanly with the page's command.
#   cmake -DGUIDE=<docs/guide.md> -DOUT=<folder> -P build_guide_host.cmake
file(READ ${GUIDE} guide)

# The text between the first opening after text and the next closing after
# it into <out>, and what follows that into <rest>; what names it in an error.
function(take_between text opening closing what out rest)
  string(FIND "${text}" "${opening}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${GUIDE}: no ${what}")
  endif()
  string(LENGTH "${opening}" skip)
  math(EXPR start "${start} + ${skip}")
  string(SUBSTRING "${text}" ${start} -1 after)
  string(FIND "${after}" "${closing}" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${GUIDE}: the ${what} has no end")
  endif()
  string(SUBSTRING "${after}" 0 ${end} taken)
  string(SUBSTRING "${after}" ${end} -1 left)
  set(${out} "${taken}" PARENT_SCOPE)
  set(${rest} "${left}" PARENT_SCOPE)
endfunction()

# The C block keeps its opening comment; its last line ends before the fence.
take_between("${guide}" "```c\n" "\n```" "C block" first rest)
string(FIND "${first}" "/* minhost.c" opening)
while(NOT opening EQUAL 0)
  take_between("${rest}" "```c\n" "\n```" "C block that opens with \"/* minhost.c\"" first rest)
  string(FIND "${first}" "/* minhost.c" opening)
endwhile()
file(WRITE ${OUT}/minhost.c "${first}\n")
take_between("${rest}" "```sh\n" "\n" "sh block with the build command after minhost.c" command rest)
separate_arguments(command UNIX_COMMAND "${command}")
file(REMOVE ${OUT}/MINHOST.EXE)
execute_process(COMMAND ${command} WORKING_DIRECTORY ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT "${output}${errors}" STREQUAL "" OR NOT EXISTS ${OUT}/MINHOST.EXE)
  string(REPLACE ";" " " shown "${command}")
  message(FATAL_ERROR "the guide's build command \"${shown}\" (in ${OUT}) gave ${result}:\n"
    "${output}${errors}")
endif()
