# Third-party libraries, all from the system's packages (scripts/setup installs them).
find_package(Threads REQUIRED)

if(WIN32 AND CMAKE_CROSSCOMPILING)
  # The mingw cross build of the core (cmake/toolchains): only what the core, its tests and tools need.
  include("${CMAKE_CURRENT_LIST_DIR}/toolchains/cross_dependencies.cmake")
  return()
endif()

find_package(nlohmann_json 3.10 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
if(NOT WIN32)
  find_package(PostgreSQL REQUIRED)  # libpq, for the relay's shared database
  find_package(X11 REQUIRED COMPONENTS Xext Xrandr Xtst)  # screen capture and input on X11
endif()
find_package(PkgConfig REQUIRED)
# The pairing link's QR code; without it the hub builds and says the QR code is not available.
pkg_check_modules(QRENCODE IMPORTED_TARGET libqrencode)

if(NOT WIN32)
  # Debian ships cpp-httplib as a shared library built with OpenSSL, zlib and Brotli; the header must see
  # the same switches or the class layouts differ.
  find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
  find_library(HTTPLIB_LIBRARY cpp-httplib REQUIRED)
  find_package(OpenSSL REQUIRED COMPONENTS SSL)
  add_library(httplib::httplib UNKNOWN IMPORTED)
  set_target_properties(httplib::httplib PROPERTIES
    IMPORTED_LOCATION "${HTTPLIB_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${HTTPLIB_INCLUDE_DIR}"
    INTERFACE_COMPILE_DEFINITIONS "CPPHTTPLIB_OPENSSL_SUPPORT;CPPHTTPLIB_ZLIB_SUPPORT;CPPHTTPLIB_BROTLI_SUPPORT"
    INTERFACE_LINK_LIBRARIES "OpenSSL::SSL;OpenSSL::Crypto;ZLIB::ZLIB;Threads::Threads")
endif()
if(NOT WIN32)
  find_package(CURL REQUIRED)  # Windows has its own HTTP client (WinHTTP)
endif()
if(VOPA_BUILD_GUI)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Widgets)
endif()
if(VOPA_BUILD_TESTS)
  find_package(GTest REQUIRED)
  if(VOPA_BUILD_GUI)
    # Widget tests drive windows with real key and mouse events.
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
  endif()
endif()
if(VOPA_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
