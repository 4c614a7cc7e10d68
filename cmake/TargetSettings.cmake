# One place for the warning flags, applied PRIVATE to each of our own targets.
function(displaytools_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion -Wshadow)
    if(DISPLAYTOOLS_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${DISPLAYTOOLS_WERROR}>:/WX>)
  endif()
endfunction()

# Qt's code generators (moc, uic, rcc), for the window targets only: the cores stay
# plain C++.
function(displaytools_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  # Our resources are icons of a kilobyte or two: compressed, they would save nothing
  # and make each start load a decompressor (zstd, which a cross build's rcc would also
  # use where the Windows Qt cannot read it back).
  set_property(TARGET ${target} APPEND PROPERTY AUTORCC_OPTIONS --no-compress)
endfunction()

# A static Qt links its image readers into every program that links Qt Gui, each reader
# with a copy of a picture library that the decode step links too, under the same names:
# the decode step reads every picture, so Qt's readers stay out.
function(displaytools_without_qt_image_readers target)
  if(NOT TARGET Qt6::Core)
    return()
  endif()
  get_target_property(qt_type Qt6::Core TYPE)
  if(qt_type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
  endif()
endfunction()
