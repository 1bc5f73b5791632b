# What every shipped program gets: code for the 486, the C runtime of
# Windows 95 and NT 4.0 (CRTDLL.DLL), a PE header that asks for Windows 4.0,
# and a stripped file with its debug information beside it.
#
# Debian's prebuilt mingw-w64 start-up code and runtime (the crt objects,
# libmingwex, libstdc++) are built for the Pentium Pro and import
# msvcrt.dll, which a bare Windows 95 lacks; the programs link none of them.
# Every object of the programs' configure (TALVIDRA_PROGRAMS_ONLY) is
# compiled for the 486, tuned for the Pentium, without exceptions, RTTI or
# thread-safe statics (which call into libstdc++), without the C++
# library's headers (-nostdinc++: its C header wrappers would switch the
# printf family to libmingwex's), and with the C library's own printf
# family (__USE_MINGW_ANSI_STDIO 0). Every target of that configure links
# the C library, shipped_c_library: startup/bounded_format.c, CRTDLL.DLL
# (the C runtime that Windows 95 and NT 4.0 carry), KERNEL32.DLL, and what
# the compiler calls on its own (64-bit division, the stack probe of a
# frame above 4 KB) from libgcc, whose helpers hold no instruction a 486
# lacks. As a link dependency of every library it comes after all of them
# on a program's link line.
if(TALVIDRA_PROGRAMS_ONLY)
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-march=i486;-mtune=pentium;-fno-asynchronous-unwind-tables>"
    "$<$<COMPILE_LANGUAGE:CXX>:-nostdinc++;-fno-exceptions;-fno-rtti;-fno-threadsafe-statics>")
  add_compile_definitions("$<$<COMPILE_LANGUAGE:C,CXX>:__USE_MINGW_ANSI_STDIO=0>")
  add_library(shipped_c_library INTERFACE)
  target_link_libraries(shipped_c_library INTERFACE bounded_format crtdll kernel32 gcc)
  link_libraries(shipped_c_library)
endif()

# shipped_program(<target>) - links a program of the programs' configure:
#  - without the compiler's start-up files and libraries (-nostartfiles
#    -nostdlib). A console program starts in startup/console_start.c, which
#    calls main; a GUI program brings its own WinMainCRTStartup, which calls
#    WinMain (module/entry/winmain.cpp). Both end the process with
#    ExitProcess, which runs no C library exit: text left in a stdio
#    buffer is lost, so a console program writes through the system (as
#    talvptch/console.h does). No data is imported from a DLL without its
#    __declspec(dllimport): no start-up code patches such references (no
#    auto-import);
#  - a PE header that asks for Windows 4.0 (operating system and subsystem),
#    so that the loaders of Windows 95 and NT 4.0 run it;
#  - a stripped file, its debug information kept beside it in
#    <OUTPUT_NAME>.DBG, which the program names in its debug link
#    (.gnu_debuglink), so that a debugger given the .DBG reads a crash
#    address a user reports as a source line.
function(shipped_program target)
  target_link_options(${target} PRIVATE -nostartfiles -nostdlib
    -Wl,--disable-auto-import,--disable-runtime-pseudo-reloc
    -Wl,--major-os-version,4,--minor-os-version,0
    -Wl,--major-subsystem-version,4,--minor-subsystem-version,0)
  get_target_property(gui ${target} WIN32_EXECUTABLE)
  if(NOT gui)
    target_link_libraries(${target} PRIVATE console_start)
  endif()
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
