# Sanitizers must cover every object of a program, so they are set for the whole build.
if(DISPLAYTOOLS_SANITIZE)
  add_compile_options(-fsanitize=${DISPLAYTOOLS_SANITIZE} -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${DISPLAYTOOLS_SANITIZE})
endif()
