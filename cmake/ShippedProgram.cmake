# shipped_program(<target>) - what every program of ours gets at link time:
# a PE header that asks for Windows 4.0 (operating system and subsystem), so
# that the loaders of Windows 95 and NT 4.0 run it; and a stripped file, its
# debug information kept beside it in <OUTPUT_NAME>.DBG, which the program
# names in its debug link (.gnu_debuglink), so that a debugger given the .DBG
# reads a crash address a user reports as a source line.
function(shipped_program target)
  target_link_options(${target} PRIVATE
    -Wl,--major-os-version,4,--minor-os-version,0
    -Wl,--major-subsystem-version,4,--minor-subsystem-version,0)
  get_target_property(name ${target} OUTPUT_NAME)
  set(dbg $<TARGET_FILE_DIR:${target}>/${name}.DBG)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${dbg}
    COMMAND ${CMAKE_STRIP} --strip-all $<TARGET_FILE:${target}>
    COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=${name}.DBG $<TARGET_FILE:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    COMMENT "Stripping ${name}${CMAKE_EXECUTABLE_SUFFIX}, debug information in ${name}.DBG"
    VERBATIM)
endfunction()
