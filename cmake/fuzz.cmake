# Sanitizer and fuzzing builds. Both are OFF by default, so the plain build is unchanged;
# each is configured in a build folder of its own:
#
#   cmake -S . -B build-asan -DKC_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DKC_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
#
# KC_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (any
# report ends the program) and frame pointers, so the whole test suite runs under them.
# KC_FUZZ (clang only) instruments every library for libFuzzer and the sanitizers and adds
# the fuzz targets under fuzz/; each target <name> keeps its seed corpus in
# fuzz/<name>/corpus and its dictionary in fuzz/<name>/<name>.dict.
option(KC_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KC_FUZZ "Build the libFuzzer targets under fuzz/ (clang)" OFF)

set(KC_SANITIZERS address,undefined)
if(KC_SANITIZE OR KC_FUZZ)
  add_compile_options(-fsanitize=${KC_SANITIZERS} -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KC_SANITIZERS})
endif()
if(KC_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KC_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  # Coverage instrumentation for everything; the fuzzer's own main is linked into the
  # fuzz targets only.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# kc_fuzz_target(name SOURCES ... LIBS ...): a libFuzzer executable, and a ctest that runs
# its seed corpus once (every seed must pass). Run it longer by hand, e.g.
#   build-fuzz/fuzz/<name> -dict=fuzz/<name>/<name>.dict -max_len=4096 -timeout=1 \
#       -runs=1000000 <scratch corpus folder> fuzz/<name>/corpus
function(kc_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  add_test(NAME ${name}_seeds
    COMMAND ${name} -runs=0 -max_len=4096 -timeout=1 -dict=${seeds}/${name}.dict ${seeds}/corpus)
endfunction()
