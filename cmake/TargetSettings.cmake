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
  # A cross build runs the build machine's rcc, which compresses with zstd where it can;
  # a Qt built without zstd could not read those resources back.
  if(DEFINED QT_FEATURE_zstd AND NOT QT_FEATURE_zstd)
    set_property(TARGET ${target} APPEND PROPERTY AUTORCC_OPTIONS --no-zstd)
  endif()
endfunction()
