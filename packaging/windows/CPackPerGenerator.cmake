# Read by cpack once per generator: the installer packs the install laid out as one, under
# its own name; the zip keeps the defaults of WindowsDownloads.cmake.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_DISPLAYTOOLS_INSTALLER_PROJECTS}")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
