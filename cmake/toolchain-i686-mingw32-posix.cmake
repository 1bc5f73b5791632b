# Cross toolchain of the tests: posix thread model (GoogleTest needs
# std::mutex). It builds the libraries and every test; the programs come
# from the win32 one (toolchain-i686-mingw32-win32.cmake).
set(TALVIDRA_THREAD_MODEL posix)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-i686-mingw32.cmake)
