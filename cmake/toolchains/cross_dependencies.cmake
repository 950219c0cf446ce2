# Third-party libraries of the mingw cross build: zlib for mingw from the system, the host's header-only
# nlohmann-json, and GoogleTest compiled from Debian's source package with the cross compiler.

# Only the nlohmann folder is exposed: the host's /usr/include must never shadow the cross compiler's
# C library headers.
find_path(VOPA_HOST_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(_vopa_host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${_vopa_host_headers}")
file(CREATE_LINK "${VOPA_HOST_NLOHMANN_INCLUDE}/nlohmann" "${_vopa_host_headers}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                              "${_vopa_host_headers}")

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

if(VOPA_BUILD_TESTS)
  set(VOPA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources built for the target")
  if(NOT EXISTS "${VOPA_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest sources not found in ${VOPA_GOOGLETEST_SOURCE} (Debian package googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory("${VOPA_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  foreach(_lib gtest gtest_main gmock gmock_main)
    target_compile_options(${_lib} PRIVATE -w)  # third-party code: our warning policy does not apply
  endforeach()
endif()

# The hub's window: Qt for mingw from VOPA_QT_MINGW_PREFIX (scripts/windows-qt). The HTTP client is
# WinHTTP there (hub/net), the aim trainer's sounds play through the system (no Qt Multimedia) and the
# pairing QR code says it is not available (no libqrencode).
if(VOPA_BUILD_GUI)
  if(NOT VOPA_QT_MINGW_PREFIX)
    message(FATAL_ERROR "The Windows hub needs Qt for mingw: configure with -DVOPA_QT_MINGW_PREFIX=<prefix> "
                        "(scripts/windows-qt prints it)")
  endif()
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Widgets)
endif()
