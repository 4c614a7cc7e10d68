include_guard(GLOBAL)

# A program that runs under Node.js (a test): the real files of the machine, as the
# native tests have them, GoogleTest's settings from the environment (its sharding
# among them), and the exit status of main. Nothing elsewhere.
function(displaytools_node_program target)
  if(EMSCRIPTEN)
    set(environment "${PROJECT_SOURCE_DIR}/cmake/gtest-environment.js")
    # Linked with Binaryen's lighter passes: the objects are the release build's, and the
    # link at -O3 took five times as long for each test program, with the same results.
    target_link_options(${target} PRIVATE -O1 -sNODERAWFS=1 -sEXIT_RUNTIME=1
                        "SHELL:--pre-js ${environment}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${environment}")
  endif()
endfunction()

if(NOT EMSCRIPTEN)
  return()
endif()

# The WebAssembly build (Emscripten). The cores keep their native meaning: exceptions
# are thrown and caught as on the desktop (Emscripten's default ignores them), and the
# memory grows as a picture needs it, up to the browser's 4 GiB.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=4GB)

# Emscripten's linker runs Node.js scripts that need Debian's acorn, which a Node.js from
# elsewhere (NodeSource's, say) does not look for where Debian puts it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# Emscripten 3.1.6 loads a module through fetch wherever there is one, and Node's fetch
# takes no file paths: Node runs the test programs without it.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR};--no-experimental-fetch")

