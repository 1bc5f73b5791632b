# Small file systems for the failure tests of the file-mode runs and of Save
# As, made and removed around them (as root; where mounting is refused
# nothing is made and the tests that need them are skipped):
#   DIR/disk-full    a tmpfs of 64 KB, filled up by the test;
#   DIR/short-write  another one, for the test that leaves room for all but
#                    the last byte of a file (a write that falls short);
#   DIR/read-only    a read-only view of DIR/writable (a bind mount).
#   cmake -DDIR=<folder> -DACTION=mount|unmount -P small_mounts.cmake
set(disks disk-full short-write)
foreach(mounted ${disks} read-only)
  execute_process(COMMAND umount "${DIR}/${mounted}" OUTPUT_QUIET ERROR_QUIET)
endforeach()
if(ACTION STREQUAL "unmount")
  return()
endif()
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}/disk-full" "${DIR}/short-write" "${DIR}/read-only" "${DIR}/writable")
set(refused FALSE)
foreach(disk ${disks})
  execute_process(COMMAND mount -t tmpfs -o size=64k tmpfs "${DIR}/${disk}" RESULT_VARIABLE full)
  if(NOT full EQUAL 0)
    set(refused TRUE)
  endif()
endforeach()
execute_process(COMMAND mount --bind "${DIR}/writable" "${DIR}/read-only" RESULT_VARIABLE bind)
if(bind EQUAL 0)
  execute_process(COMMAND mount -o remount,bind,ro "${DIR}/read-only" RESULT_VARIABLE bind)
endif()
if(refused OR NOT bind EQUAL 0)
  message(STATUS "mounting refused: the disk-full, short-write and read-only cases will be skipped")
  foreach(mounted ${disks} read-only)
    execute_process(COMMAND umount "${DIR}/${mounted}" OUTPUT_QUIET ERROR_QUIET)
  endforeach()
  return()
endif()
file(WRITE "${DIR}/writable/mounted" "the mounts are in place\n")
