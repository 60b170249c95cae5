# Cross-compiling for 64-bit Windows with Debian's mingw-w64, against the libraries that
# scripts/build-windows-deps builds into its prefix:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DCOLORGAUGE_WIN64_DEPS=$(bash scripts/build-windows-deps)
#
# The posix thread model is the one whose libstdc++ has std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(COLORGAUGE_WIN64_HOST x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${COLORGAUGE_WIN64_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${COLORGAUGE_WIN64_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${COLORGAUGE_WIN64_HOST}-windres)

if(NOT COLORGAUGE_WIN64_DEPS AND DEFINED ENV{COLORGAUGE_WIN64_DEPS})
  set(COLORGAUGE_WIN64_DEPS "$ENV{COLORGAUGE_WIN64_DEPS}")
endif()
set(COLORGAUGE_WIN64_DEPS "${COLORGAUGE_WIN64_DEPS}" CACHE PATH
    "The prefix scripts/build-windows-deps built the Windows libraries into")
# try_compile projects see the toolchain again; the prefix goes to them through the environment.
set(ENV{COLORGAUGE_WIN64_DEPS} "${COLORGAUGE_WIN64_DEPS}")

# Libraries, headers and CMake packages come from the compiler's own tree and the prefix only,
# never from the Linux system; programs (pkg-config, code generators) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${COLORGAUGE_WIN64_HOST} ${COLORGAUGE_WIN64_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the prefix's .pc files only, and with --static: the libraries there are
# static, so their private dependencies belong on every link.
set(ENV{PKG_CONFIG_LIBDIR} "${COLORGAUGE_WIN64_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(PKG_CONFIG_ARGN --static)
