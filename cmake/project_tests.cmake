# The checking build stretches the tests' time bounds (tests/support/time_bounds.h).
function(kc_test_time_bounds name)
  if(KC_SANITIZE OR KC_FUZZ)
    target_compile_definitions(${name} PRIVATE KC_CHECKING_BUILD)
  endif()
endfunction()

# project_gtest(name SOURCES ... LIBS ...): a GoogleTest executable for computation cores.
function(project_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # The kit's expected lines (lines.h, gtest_lines.h) are header-only.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  kc_test_time_bounds(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-xdg/${name}" TIMEOUT 300)
endfunction()

# project_qtest(name SOURCES ... LIBS ...): a Qt Test executable driving real windows offscreen.
function(project_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support Qt6::Test)
  kc_test_time_bounds(${name})
  add_test(NAME ${name} COMMAND ${name})
  # Tests register document types: keep them out of the user's desktop settings.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-xdg/${name}" TIMEOUT 300)
endfunction()
