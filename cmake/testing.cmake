# add_hub_test(name SOURCES ... LIBS ... [LABELS ...] [PROPERTIES ...]): one GoogleTest executable, its cases registered with CTest.
if(VOPA_BUILD_TESTS)
  enable_testing()
  include(GoogleTest)
endif()

# Cross-built tests run under Wine, which sees the host's file system as drive Z:, and list their
# cases when CTest runs rather than at build time.
set(VOPA_TEST_HOST_ROOT "")
set(VOPA_TEST_DISCOVERY_MODE POST_BUILD)
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(VOPA_TEST_HOST_ROOT "Z:")
  set(VOPA_TEST_DISCOVERY_MODE PRE_TEST)
endif()

# QT: the test needs a QApplication (offscreen); its main() creates one before running the cases.
function(add_hub_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp")
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  # The test code itself needs no optimisation (the libraries under test keep theirs), and unoptimised
  # it compiles in about half the time.
  if(NOT MSVC)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  target_compile_definitions(${name} PRIVATE
    VOPA_FIXTURES_DIR="${VOPA_TEST_HOST_ROOT}${PROJECT_SOURCE_DIR}/tests/fixtures"
    VOPA_BIN_DIR="${VOPA_TEST_HOST_ROOT}${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${VOPA_TEST_DISCOVERY_MODE}
                       PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                  ${ARG_PROPERTIES})
endfunction()
