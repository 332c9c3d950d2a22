# Cross-building for Windows x64 with Debian's mingw-w64 (posix threads) against the Qt, zlib, libpng,
# libxml2 and GoogleTest that scripts/windows/toolchain.sh builds into its cache folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZINDLE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZINDLE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZINDLE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZINDLE_MINGW_TRIPLET}-windres)
set(CMAKE_AR /usr/bin/${ZINDLE_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${ZINDLE_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

# The copy inside the cache folder sits beside the prefix; the one in the source tree looks the cache up.
if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/prefix")
  set(ZINDLE_MINGW_ROOT "${CMAKE_CURRENT_LIST_DIR}")
elseif(DEFINED ENV{ZINDLE_MINGW_ROOT})
  set(ZINDLE_MINGW_ROOT "$ENV{ZINDLE_MINGW_ROOT}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(ZINDLE_MINGW_ROOT "$ENV{XDG_CACHE_HOME}/zindle-mingw")
else()
  set(ZINDLE_MINGW_ROOT "$ENV{HOME}/.cache/zindle-mingw")
endif()
set(ZINDLE_MINGW_PREFIX "${ZINDLE_MINGW_ROOT}/prefix")

set(CMAKE_FIND_ROOT_PATH "${ZINDLE_MINGW_PREFIX}" /usr/${ZINDLE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# A Find module that asks pkg-config hears of the Windows libraries only, never of the machine's own.
set(ENV{PKG_CONFIG_LIBDIR} "${ZINDLE_MINGW_PREFIX}/lib/pkgconfig")

# moc, rcc and uic come from the machine's own Qt of the same version
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
