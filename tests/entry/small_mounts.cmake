# Small file systems for the failure tests of the file-mode runs, made and
# removed around them (as root; where mounting is refused nothing is made
# and the tests that need them are skipped):
#   DIR/disk-full  a tmpfs of 64 KB, filled up by the test;
#   DIR/read-only  a read-only view of DIR/writable (a bind mount).
#   cmake -DDIR=<folder> -DACTION=mount|unmount -P small_mounts.cmake
foreach(mounted disk-full read-only)
  execute_process(COMMAND umount "${DIR}/${mounted}" OUTPUT_QUIET ERROR_QUIET)
endforeach()
if(ACTION STREQUAL "unmount")
  return()
endif()
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}/disk-full" "${DIR}/read-only" "${DIR}/writable")
execute_process(COMMAND mount -t tmpfs -o size=64k tmpfs "${DIR}/disk-full" RESULT_VARIABLE full)
execute_process(COMMAND mount --bind "${DIR}/writable" "${DIR}/read-only" RESULT_VARIABLE bind)
if(bind EQUAL 0)
  execute_process(COMMAND mount -o remount,bind,ro "${DIR}/read-only" RESULT_VARIABLE bind)
endif()
if(NOT full EQUAL 0 OR NOT bind EQUAL 0)
  message(STATUS "mounting refused: the disk-full and read-only cases will be skipped")
  foreach(mounted disk-full read-only)
    execute_process(COMMAND umount "${DIR}/${mounted}" OUTPUT_QUIET ERROR_QUIET)
  endforeach()
  return()
endif()
file(WRITE "${DIR}/writable/mounted" "both mounts are in place\n")
