# cmake -DBUILD_DIR=<build folder> -DPREFIX=<folder> -P InstallAfresh.cmake
# Installs the build into an emptied PREFIX, so that no file of an earlier run remains.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
