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

# project_qtest(name SOURCES ... LIBS ... [PARTS part=function,function:tag,... ...]): a Qt Test
# executable driving real windows offscreen. With PARTS, a long test runs as several tests
# that can run side by side: the first part is `name`, each further one `name_part`, each
# running the test functions (or rows) it lists; together they must list every function.
function(project_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PARTS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support Qt6::Test)
  kc_test_time_bounds(${name})
  set(tests)
  if(ARG_PARTS)
    set(first TRUE)
    foreach(part IN LISTS ARG_PARTS)
      string(REGEX REPLACE "=.*" "" part_name "${part}")
      string(REGEX REPLACE "^[^=]*=" "" functions "${part}")
      string(REPLACE "," ";" functions "${functions}")
      if(first)
        set(test_name ${name})
        set(first FALSE)
      else()
        set(test_name ${name}_${part_name})
      endif()
      add_test(NAME ${test_name} COMMAND ${name} ${functions})
      list(APPEND tests ${test_name})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(tests ${name})
  endif()
  # Tests register document types: keep them out of the user's desktop settings.
  foreach(test_name IN LISTS tests)
    set_tests_properties(${test_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-xdg/${test_name}" TIMEOUT 300)
  endforeach()
endfunction()
