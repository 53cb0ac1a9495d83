# kc_fuzz_target(name SOURCES ... LIBS ...): a libFuzzer target (clang, with the sanitizers of
# the KC_SANITIZE build). Its seed corpus is fuzz/corpus/<name>/ and its dictionary, when
# there is one, fuzz/<name>.dict; `tools/kc sanitize` runs each target briefly from them.
function(kc_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz ${PROJECT_SOURCE_DIR}/src)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY KC_FUZZ_TARGETS ${name})
endfunction()
