# The seed corpus of the text reader's fuzz target: the texts the tools write, plain and
# declared, made by the built program from the project's own sample pictures.
#   cmake -DDISPLAYTOOLS=<program> -DGLYPH=<bmp> -DPICTURE=<bmp> -DOUT=<folder> -P MakeSeeds.cmake
foreach(variable DISPLAYTOOLS GLYPH PICTURE OUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "MakeSeeds.cmake needs -D${variable}=...")
  endif()
endforeach()
file(MAKE_DIRECTORY "${OUT}")

function(seed name)
  execute_process(COMMAND "${DISPLAYTOOLS}" ${ARGN} -o "${OUT}/${name}"
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name}: ${error}")
  endif()
endfunction()

seed(masks.txt masks "${GLYPH}")
seed(masks-crlf.txt masks "${GLYPH}" --crlf)
seed(masks-two.txt masks "${GLYPH}" "${PICTURE}")
seed(masks-declared.txt masks "${GLYPH}" --declare glyph)
seed(rgb565.txt rgb565 "${PICTURE}" --no-companion)
seed(rgb565-declared.txt rgb565 "${GLYPH}" --declare glyph --no-companion)
