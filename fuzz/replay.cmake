# The fuzz targets built with g++ (not clang's libFuzzer) and AddressSanitizer + UBSan, each with
# a small main that feeds every file of its corpora once; ctest runs them (fuzz_replay_*). Two
# compilers compile the same code differently (the order in which a call's arguments are
# evaluated is the compiler's choice), so a fault one of them hides is still found here.
set(KRETOS_REPLAY_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer)
file(GLOB_RECURSE KRETOS_REPLAY_CORE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/core/*.cpp)
list(FILTER KRETOS_REPLAY_CORE_SOURCES EXCLUDE REGEX "platform_windows\\.cpp$")
add_library(kretos_core_replay STATIC EXCLUDE_FROM_ALL ${KRETOS_REPLAY_CORE_SOURCES})
target_include_directories(kretos_core_replay PUBLIC ${PROJECT_SOURCE_DIR}/src/core)
target_compile_options(kretos_core_replay PUBLIC ${KRETOS_REPLAY_FLAGS})
target_link_options(kretos_core_replay PUBLIC ${KRETOS_REPLAY_FLAGS})

set(KRETOS_FUZZ_DIR ${PROJECT_SOURCE_DIR}/fuzz)
# target: corpora
set(KRETOS_REPLAY_TARGETS
  "project_reader_fuzz:corpus"
  "batch_flow_fuzz:corpus-flow"
  "survey_reader_fuzz:corpus-survey"
  "project_blocks_fuzz:corpus-blocks"
  "variant_set_fuzz:corpus-variants")
set(KRETOS_REPLAY_EXECUTABLES)
foreach(entry IN LISTS KRETOS_REPLAY_TARGETS)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 target)
  list(GET parts 1 corpus)
  set(exe ${target}_replay)
  add_executable(${exe} ${KRETOS_FUZZ_DIR}/${target}.cpp ${KRETOS_FUZZ_DIR}/replay_main.cpp)
  target_link_libraries(${exe} PRIVATE kretos_core_replay)
  if(target STREQUAL "batch_flow_fuzz")
    target_sources(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/src/batch/batch_run.cpp)
    target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/src/batch)
  endif()
  add_test(NAME fuzz_replay_${target} COMMAND ${exe} ${KRETOS_FUZZ_DIR}/${corpus})
  set_tests_properties(fuzz_replay_${target} PROPERTIES TIMEOUT 300
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
endforeach()
