include_guard(GLOBAL)

# displaytools_codec_notices(<out> <what>)
# The notices of the picture libraries a cross build links, from the folder scripts/codecs
# installed them to: each one's Debian copyright file under the source and version it was
# built from. Downloads without them could not be passed on, so their absence stops the
# build; <what> names the downloads in that message.
function(displaytools_codec_notices out what)
  cmake_path(GET WebP_INCLUDE_DIR PARENT_PATH codecs_dir)
  set(codecs_sources "${codecs_dir}/displaytools-sources.txt")
  if(NOT EXISTS "${codecs_sources}")
    message(FATAL_ERROR "${codecs_sources} is missing: ${what} need the notices of the "
                        "image libraries as scripts/codecs builds them")
  endif()
  set(notices "")
  file(STRINGS "${codecs_sources}" codecs)
  foreach(source IN LISTS codecs)
    string(REGEX REPLACE " .*" "" package "${source}")
    set(copyright "${codecs_dir}/share/doc/${package}/copyright")
    if(NOT EXISTS "${copyright}")
      message(FATAL_ERROR "${copyright} is missing: ${what} need it")
    endif()
    file(READ "${copyright}" text)
    string(LENGTH "${source}" width)
    string(REPEAT "=" ${width} rule)
    string(APPEND notices "\n\n${source}\n${rule}\n\n${text}")
  endforeach()
  set(${out} "${notices}" PARENT_SCOPE)
endfunction()
