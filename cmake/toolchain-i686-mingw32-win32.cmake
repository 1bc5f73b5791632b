# Cross toolchain for what ships: win32 thread model. It links no
# posix-thread runtime (winpthreads), whose calls (GetTickCount64,
# AddVectoredExceptionHandler, TryEnterCriticalSection...) the loaders of
# Windows 95 and NT 4.0 refuse. GoogleTest needs std::mutex, which this model
# lacks, so the tests keep the posix toolchain.
set(TALVIDRA_THREAD_MODEL win32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-i686-mingw32.cmake)
