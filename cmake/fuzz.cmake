# kc_fuzz_target(name SOURCES ... LIBS ...): a libFuzzer target of the KC_FUZZ build (clang,
# with the sanitizers). Each target keeps its folder fuzz/<name>/: the source, the seed corpus
# fuzz/<name>/corpus/ and, when it has one, the dictionary fuzz/<name>/<name>.dict. A ctest
# runs the seeds once (every seed must pass); `tools/kc sanitize` runs each target briefly from
# a copy of its corpus. A longer run by hand, e.g.
#   build-check/fuzz/<name> -dict=fuzz/<name>/<name>.dict -max_len=4096 -timeout=1 \
#       -runs=1000000 <scratch folder> fuzz/<name>/corpus
function(kc_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz ${PROJECT_SOURCE_DIR}/src)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  set(dict)
  if(EXISTS ${folder}/${name}.dict)
    set(dict -dict=${folder}/${name}.dict)
  endif()
  add_test(NAME ${name}_seeds COMMAND ${name} -runs=0 -max_len=4096 -timeout=1 ${dict} ${folder}/corpus)
  set_property(GLOBAL APPEND PROPERTY KC_FUZZ_TARGETS ${name})
endfunction()
