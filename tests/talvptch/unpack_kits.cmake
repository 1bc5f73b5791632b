# unpack_kits.cmake - the kit test's launcher: unpacks each patch kit into a
# fresh folder, as a user unpacks the ZIP the vendor hands out, then runs the
# command given after the script (the test program under Wine) and ends with
# its exit code.
#   cmake -DKIT=<zip> -DKIT_DIR=<folder> -DSIM_KIT=<zip> -DSIM_KIT_DIR=<folder>
#         -P unpack_kits.cmake <command>...
cmake_minimum_required(VERSION 3.21)

foreach(pair "KIT;KIT_DIR" "SIM_KIT;SIM_KIT_DIR")
  list(GET pair 0 zip_var)
  list(GET pair 1 dir_var)
  set(zip "${${zip_var}}")
  set(dir "${${dir_var}}")
  if(NOT EXISTS "${zip}")
    message(FATAL_ERROR "The patch kit ${zip} does not exist (not built yet?)")
  endif()
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${dir}")
endforeach()

# The command is what follows the script's own name on the command line.
set(command "")
set(after_script FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_script)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} MATCHES "unpack_kits\\.cmake$")
    set(after_script TRUE)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "No command to run after unpacking")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${command} ended with ${rc}")
endif()
