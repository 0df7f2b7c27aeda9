# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix thread model, for std::thread
# and std::mutex), against the libraries scripts/build-win-deps puts in its cache folder.
# Programs built here run on the build machine under wine: ctest starts them through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOVMAR_WIN_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOVMAR_WIN_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOVMAR_WIN_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TOVMAR_WIN_TRIPLE}-windres)
set(CMAKE_AR ${TOVMAR_WIN_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TOVMAR_WIN_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# The libraries' prefix: TOVMAR_WIN_PREFIX (variable or environment), else where
# scripts/build-win-deps puts it.
if(NOT TOVMAR_WIN_PREFIX)
  set(TOVMAR_WIN_PREFIX "$ENV{TOVMAR_WIN_PREFIX}")
endif()
if(NOT TOVMAR_WIN_PREFIX)
  if(DEFINED ENV{TOVMAR_WIN_DEPS})
    set(TOVMAR_WIN_PREFIX "$ENV{TOVMAR_WIN_DEPS}/prefix")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(TOVMAR_WIN_PREFIX "$ENV{XDG_CACHE_HOME}/valdrin-win-deps/prefix")
  else()
    set(TOVMAR_WIN_PREFIX "$ENV{HOME}/.cache/valdrin-win-deps/prefix")
  endif()
endif()
set(TOVMAR_WIN_PREFIX "${TOVMAR_WIN_PREFIX}" CACHE PATH "Libraries built for mingw-w64")
# try_compile projects see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOVMAR_WIN_PREFIX)

set(CMAKE_FIND_ROOT_PATH "${TOVMAR_WIN_PREFIX}")
set(CMAKE_PREFIX_PATH "${TOVMAR_WIN_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Boost's headers only, without Debian's package configuration of the build machine.
set(Boost_NO_BOOST_CMAKE ON)
set(Boost_NO_SYSTEM_PATHS ON)
set(BOOST_INCLUDEDIR "${TOVMAR_WIN_PREFIX}/include")
set(OPENSSL_USE_STATIC_LIBS ON)

# The programs carry their C and C++ runtimes: they need only Windows' own DLLs. Hardened
# builds (-fstack-protector-strong) need mingw's libssp at link time as well.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -fstack-protector-strong")

find_program(TOVMAR_WINE wine)
if(TOVMAR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${TOVMAR_WINE}")
endif()
