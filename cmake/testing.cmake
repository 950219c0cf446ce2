# add_hub_test(name SOURCES ... LIBS ... [LABELS ...] [PROPERTIES ...]): one GoogleTest executable, its cases registered with CTest.
if(VOPA_BUILD_TESTS)
  enable_testing()
  include(GoogleTest)
endif()

# Cross-built tests run under Wine, which sees the host's file system as drive Z:.
set(VOPA_TEST_HOST_ROOT "")
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(VOPA_TEST_HOST_ROOT "Z:")
endif()

# Tests find the checkout and the built programs through the environment (tests/support/test_paths.h), not
# through paths compiled into them: a test object is then the same in every checkout, and the compiler
# cache serves one checkout's build to the next. CTest reads this file before any test runs, and every
# test inherits what it sets.
if(VOPA_BUILD_TESTS)
  set(vopa_test_environment "${CMAKE_BINARY_DIR}/test_environment.cmake")
  file(WRITE "${vopa_test_environment}"
       "set(ENV{VOPA_SOURCE_DIR} [==[${VOPA_TEST_HOST_ROOT}${PROJECT_SOURCE_DIR}]==])\n"
       "set(ENV{VOPA_BIN_DIR} [==[${VOPA_TEST_HOST_ROOT}${CMAKE_RUNTIME_OUTPUT_DIRECTORY}]==])\n")
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES "${vopa_test_environment}")
endif()

# The test code itself needs no optimisation (the libraries under test keep theirs), and unoptimised it
# compiles in about half the time.
set(VOPA_TEST_COMPILE_OPTIONS)
if(NOT MSVC)
  list(APPEND VOPA_TEST_COMPILE_OPTIONS -O0)
endif()

# Qt Test without the two folder paths its package defines for every program that links it
# (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR, read by QFINDTESTDATA, which no test uses): with them each
# test object would differ from one checkout to the next, and the compiler cache would miss it in a fresh
# clone.
if(VOPA_BUILD_TESTS AND VOPA_BUILD_GUI AND NOT CMAKE_CROSSCOMPILING)  # the Windows hub runs no widget tests
  add_library(vopa_qt_test INTERFACE)
  target_link_libraries(vopa_qt_test INTERFACE Qt6::Widgets "$<LINK_ONLY:Qt6::Test>")
  target_include_directories(vopa_qt_test SYSTEM INTERFACE
                             "$<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>")
  target_compile_definitions(vopa_qt_test INTERFACE QT_TESTLIB_LIB)
  # The widget tests' main(), compiled once for all of them (like GTest::gtest_main for the others).
  add_library(vopa_qt_test_main STATIC "${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp")
  target_link_libraries(vopa_qt_test_main PUBLIC vopa_qt_test GTest::gtest)
  target_compile_options(vopa_qt_test_main PRIVATE ${VOPA_TEST_COMPILE_OPTIONS})
endif()

# QT: the test needs a QApplication (offscreen); its main() creates one before running the cases.
function(add_hub_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vopa_qt_test_main vopa_qt_test GTest::gtest GTest::gmock)
    # The window fixture lists the sidebar's pages from the hub's module list.
    if(TARGET vopa_units)
      target_link_libraries(${name} PRIVATE vopa_units)
    endif()
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${VOPA_TEST_COMPILE_OPTIONS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(CMAKE_CROSSCOMPILING)
    # One Wine start per program, which runs all of its cases and reports each of them in its output:
    # a start per case (and one more to list them) costs more than the cases themselves.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                    ${ARG_PROPERTIES})
  endif()
endfunction()
