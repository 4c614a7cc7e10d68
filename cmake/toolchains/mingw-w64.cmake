# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 GCC in its posix-threads
# flavour (the win32 flavour has no std::thread or std::mutex). Used both for the
# Windows Qt (scripts/qt-windows, which names its build after this file) and, chain-loaded
# by that Qt's own toolchain file, for the windows preset.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(displaytools_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${displaytools_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${displaytools_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${displaytools_mingw}-windres)

# Headers, libraries and packages come from the MinGW tree (and, added by Qt's toolchain
# file, the Windows Qt), never from the Linux system; programs are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${displaytools_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The GCC runtime, the C++ library and winpthread go into each program, so that a
# program needs no DLL beside it, only those of Windows itself.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

