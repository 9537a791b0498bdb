# kavlor_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
#
# One GoogleTest executable whose cases CTest lists one by one. GUI tests
# link the kit's test main (a QApplication on the offscreen platform);
# the others link gtest_main. Every test runs in the C locale, so number
# parsing and formatting never depend on the machine's settings.
find_package(GTest REQUIRED)
include(GoogleTest)

function(kavlor_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kavlor_test_support GTest::gtest GTest::gmock)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE kavlor_gui_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 120)
  # gtest_discover_tests passes a list-valued property on element by element,
  # so that only the first variable would reach the tests: the environment is
  # set by a script that CTest runs after the discovered tests are added.
  # Leak checking is on; tests/lsan.supp holds the GUI libraries' own leaks.
  set(environment "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C;KAVLOR_SOURCE_DIR=${KAVLOR_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${KAVLOR_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  set(environment_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment_script}
    "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_script})
endfunction()
