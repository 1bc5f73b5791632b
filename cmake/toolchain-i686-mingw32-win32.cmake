# Cross toolchain for what ships: 32-bit Windows (i686) with Debian's mingw-w64
# compiler, win32 thread model, runtime linked statically. This model links
# no posix-thread runtime (winpthreads), whose calls (GetTickCount64,
# AddVectoredExceptionHandler, TryEnterCriticalSection...) the loaders of
# Windows 95 and NT 4.0 refuse. GoogleTest needs std::mutex, which this model
# lacks, so the tests keep the posix toolchain.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TOOLCHAIN_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER   ${TOOLCHAIN_PREFIX}-gcc-win32)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-win32)
set(CMAKE_RC_COMPILER  ${TOOLCHAIN_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The programs are stripped, their debug information kept beside them.
set(CMAKE_OBJCOPY ${TOOLCHAIN_PREFIX}-objcopy CACHE FILEPATH "")
set(CMAKE_STRIP   ${TOOLCHAIN_PREFIX}-strip CACHE FILEPATH "")
