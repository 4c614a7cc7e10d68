include_guard(GLOBAL)

# displaytools_add_window_program(<name>
#   SOURCES <files...>    the window, its .ui form and helpers: built as the library
#                         <name>_ui, so that the window tests drive the same code
#   LIBS <targets...>     what the window stands on
#   ENTRY <file>          the program entry
#   QRC <file>            Qt resources (the window icon)
#   RC <file>             the Windows resource script, compiled into Windows builds
#   SAMPLES <files...>)   pictures copied beside the program, where it looks first
function(displaytools_add_window_program name)
  cmake_parse_arguments(ARG "" "ENTRY;QRC;RC" "SOURCES;LIBS;SAMPLES" ${ARGN})

  add_library(${name}_ui STATIC ${ARG_SOURCES})
  target_include_directories(${name}_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_ui PUBLIC ${ARG_LIBS} Qt6::Widgets)
  displaytools_warnings(${name}_ui)
  displaytools_qt_target(${name}_ui)

  add_executable(${name} WIN32 ${ARG_ENTRY} ${ARG_QRC})
  if(WIN32)
    target_sources(${name} PRIVATE ${ARG_RC})
    set_source_files_properties(${ARG_RC} PROPERTIES COMPILE_DEFINITIONS
                                "${DISPLAYTOOLS_RC_DEFINITIONS}")
  endif()
  target_link_libraries(${name} PRIVATE ${name}_ui)
  displaytools_warnings(${name})
  displaytools_qt_target(${name})
  displaytools_without_qt_image_readers(${name})

  foreach(sample IN LISTS ARG_SAMPLES)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different
              ${CMAKE_CURRENT_SOURCE_DIR}/${sample} $<TARGET_FILE_DIR:${name}>
      VERBATIM)
  endforeach()
endfunction()
