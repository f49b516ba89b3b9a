# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and Qt need). Used to build Qt for Windows and, chained from that Qt's toolchain file
# (the preset windows of CMakePresets.json), the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VORNEL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VORNEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORNEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VORNEL_MINGW_TRIPLE}-windres)

# Headers, libraries and packages come from the target's root (and whatever the caller appends,
# such as the Qt for Windows prefix); programs run on the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VORNEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
