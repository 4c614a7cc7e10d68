# displaytools_add_fuzz_target(NAME TARGET <fuzz target source> LIBRARIES <lib>... [REPLAY_NODE])
# A libFuzzer target NAME_fuzzer over the libraries (with DISPLAYTOOLS_LIBFUZZER, each of
# them then instrumented for coverage, as the code it reads lies in all of them), and the
# same target driven by a plain main(), NAME_fuzz_replay, that replays saved inputs in
# CTest.
function(displaytools_add_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 FUZZ "REPLAY_NODE" "TARGET" "LIBRARIES")
  if(DISPLAYTOOLS_LIBFUZZER)
    # The libraries carry coverage instrumentation; only the fuzzer links the engine.
    foreach(library IN LISTS FUZZ_LIBRARIES)
      target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
      # The name fuzzing projects agree on: limits sized for a fuzzer (decode/DecodePicture.h).
      target_compile_definitions(${library} PUBLIC FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
    endforeach()
    add_executable(${name}_fuzzer ${FUZZ_TARGET})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${FUZZ_LIBRARIES})
    displaytools_warnings(${name}_fuzzer)
  endif()
  if(DISPLAYTOOLS_BUILD_TESTS)
    add_executable(${name}_fuzz_replay ${FUZZ_TARGET}
                                       ${PROJECT_SOURCE_DIR}/libs/bmp/fuzz/Replay.cpp)
    target_link_libraries(${name}_fuzz_replay PRIVATE ${FUZZ_LIBRARIES})
    if(FUZZ_REPLAY_NODE)
      displaytools_node_program(${name}_fuzz_replay)
    endif()
    displaytools_warnings(${name}_fuzz_replay)
  endif()
endfunction()
