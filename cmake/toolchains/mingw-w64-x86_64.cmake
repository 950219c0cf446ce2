# Cross build for 64-bit Windows with Debian's mingw-w64 (POSIX threads, static runtime); the programs
# and tests it produces run on Linux through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VOPA_MINGW_TRIPLET x86_64-w64-mingw32)
# The POSIX thread model is the one whose libstdc++ has std::thread and std::mutex.
set(CMAKE_C_COMPILER ${VOPA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VOPA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VOPA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VOPA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for mingw (scripts/windows-qt) when the hub's window is built: its prefix is searched like the
# cross compiler's own folder, and its build tools (moc, rcc, uic, lrelease) are the host's Qt 6.
set(VOPA_QT_MINGW_PREFIX "" CACHE PATH "Qt 6 for mingw-w64 (empty: the Windows core only)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VOPA_QT_MINGW_PREFIX)
if(VOPA_QT_MINGW_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${VOPA_QT_MINGW_PREFIX}")
  list(PREPEND CMAKE_PREFIX_PATH "${VOPA_QT_MINGW_PREFIX}/lib/cmake")
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
  # Qt's DLLs use the shared MinGW runtime, so the hub does too (the runtime DLLs go beside it). The
  # launcher links its runtime statically (launcher/CMakeLists.txt): it runs before anything is installed.
else()
  # Self-contained executables: no libstdc++/libgcc/winpthread DLLs to copy next to them.
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

# Test programs (and gtest discovery) run through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run")

# GCC 12's -Wrestrict misfires inside libstdc++'s string code at -O2 and above (GCC bug 105329).
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")
