# The programs' configure: the top CMakeLists.txt once more, with the win32
# thread model (cmake/toolchain-i686-mingw32-win32.cmake) and
# TALVIDRA_PROGRAMS_ONLY, in build/shipped. It writes bin/TALVIDRA.EXE,
# bin/sim/TALVIDRA.EXE, bin/TALVPTCH.EXE, bin/TALVCAPT.EXE and
# bin/sim/TALVCAPT.EXE (each with its .DBG) into this
# build's bin/, where the tests, the demo and the kit find them. It is built
# on every build, so an edit to a source reaches the programs as well.
include(ExternalProject)

set(SHIPPED_PROGRAMS
  ${CMAKE_BINARY_DIR}/bin/TALVIDRA.EXE
  ${CMAKE_BINARY_DIR}/bin/sim/TALVIDRA.EXE
  ${CMAKE_BINARY_DIR}/bin/TALVPTCH.EXE
  ${CMAKE_BINARY_DIR}/bin/TALVCAPT.EXE
  ${CMAKE_BINARY_DIR}/bin/sim/TALVCAPT.EXE)

ExternalProject_Add(shipped_programs
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/shipped
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/toolchain-i686-mingw32-win32.cmake
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DTALVIDRA_PROGRAMS_ONLY=ON
    -DTALVIDRA_PROGRAM_DIR=${CMAKE_BINARY_DIR}/bin
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${SHIPPED_PROGRAMS}
  USES_TERMINAL_BUILD ON)
