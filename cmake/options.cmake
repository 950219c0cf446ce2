# Build options and the common output layout: every program lands in <build>/bin.
include(FeatureSummary)

option(VOPA_BUILD_TESTS "Build the unit and integration tests" ON)
option(VOPA_BUILD_BENCHMARKS "Build the Google Benchmark programs" ON)
option(VOPA_BUILD_GUI "Build the Qt hub (off for the cross build of the core libraries)" ON)
option(VOPA_WERROR "Treat compiler warnings as errors" OFF)
option(VOPA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Off by default, and the same everywhere: a build in a checkout and CI's build then share compiler-cache
# entries. Turn it on in a build folder of your own to debug.
option(VOPA_DEBUG_INFO "Keep the build type's debug information (off: about a third less compile time)" OFF)
# Each target's sources compiled in batches: the heavy headers (nlohmann/json, Qt, gtest) are parsed once
# per batch instead of once per file.
option(VOPA_UNITY_BUILD "Compile each target's sources in batches" ON)
add_feature_info(tests VOPA_BUILD_TESTS "unit and integration tests")
add_feature_info(benchmarks VOPA_BUILD_BENCHMARKS "Google Benchmark programs")
add_feature_info(gui VOPA_BUILD_GUI "the Qt desktop hub")
add_feature_info(werror VOPA_WERROR "warnings are errors")
add_feature_info(sanitizers VOPA_SANITIZE "ASan + UBSan")
add_feature_info(debug-info VOPA_DEBUG_INFO "debug information")
add_feature_info(unity-build VOPA_UNITY_BUILD "sources compiled in batches")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")

if(NOT VOPA_DEBUG_INFO AND NOT MSVC)
  add_compile_options(-g0)  # after the build type's -g, so it wins
endif()

# One Win32 API setting for the whole tree (Unicode APIs only, no min/max macros, Windows 10): the
# Windows headers then read the same in every file, whichever batch it is compiled in.
if(WIN32)
  add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
endif()

if(VOPA_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

if(VOPA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fastest linker at hand (the hub links every library of the tree, and there are many test programs):
# mold, else lld, else the toolchain's own. The mingw cross build keeps its own linker.
if(NOT CMAKE_CROSSCOMPILING AND NOT MSVC)
  find_program(VOPA_MOLD mold)
  find_program(VOPA_LLD ld.lld)
  if(VOPA_MOLD)
    add_link_options(-fuse-ld=mold)
  elseif(VOPA_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Compiler cache: paths are made relative to the source folder so that several checkouts of the
# tree (worktrees, a fresh CI clone) share one cache. __FILE__ (in every GoogleTest assertion) is written
# relative to the checkout too: the batches include their sources by absolute path, and the absolute
# folder would otherwise make every test object differ from one checkout to the next. The cache leaves
# that option out of its key: whatever the checkout's folder, it maps it to the same relative names.
if(NOT MSVC)
  add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
endif()
find_program(VOPA_CCACHE ccache)
if(VOPA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(vopa_launcher "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=true
                    CCACHE_SLOPPINESS=time_macros
                    "CCACHE_IGNOREOPTIONS=-fmacro-prefix-map=*" "${VOPA_CCACHE}")
  set(CMAKE_C_COMPILER_LAUNCHER ${vopa_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${vopa_launcher})
endif()
add_feature_info(ccache VOPA_CCACHE "compiler cache")
