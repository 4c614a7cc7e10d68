# The Windows download (`cpack` in the windows preset's build folder): one zip holding
# one folder with the three programs, the sample pictures, a read-me, the licence and the
# notices of the third-party software in the programs. The programs
# need nothing else, and panelcast finds its sample beside itself, as it does when
# started from the build folder.
foreach(program maskcraft panelcast displaytools)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION .)
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/maskcraft/resources/sample-glyph.bmp
              ${PROJECT_SOURCE_DIR}/panelcast/resources/sun_flower.bmp
        DESTINATION .)
# Notepad before Windows 10 shows a file with bare line feeds as one line.
configure_file(README-windows.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
# Copied, not configured: licence texts hold @ signs.
set(notices_source ${CMAKE_CURRENT_SOURCE_DIR}/windows/third-party-notices.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${notices_source})
file(READ ${notices_source} notices)
string(REPLACE "\n" "\r\n" notices "${notices}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt "${notices}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
              ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)
