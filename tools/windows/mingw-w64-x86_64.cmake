# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (POSIX threads, GCC 12).
# Used both for Qt itself (tools/windows/build-qt.sh keeps a copy inside its cache, because Qt's
# generated toolchain refers to this file by absolute path) and for KRETOS.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KRETOS_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KRETOS_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KRETOS_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KRETOS_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${KRETOS_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${KRETOS_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

# Libraries and headers come from the MinGW sysroot (and from prefixes added to
# CMAKE_FIND_ROOT_PATH / CMAKE_PREFIX_PATH, such as the cross-built Qt); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${KRETOS_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
