# The Windows downloads' notices must cover every bundled component of the Qt that the
# programs link; the check runs on the build machine, not under Wine. It reads the
# notices as packaging/ ships them (with CR LF line ends).
set(DISPLAYTOOLS_WINDOWS_NOTICES ${PROJECT_BINARY_DIR}/packaging/THIRD-PARTY-NOTICES.txt)
get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(notices_check
    ${CMAKE_COMMAND} -DQT_PREFIX=${qt_prefix}
    -DRECORD=${PROJECT_SOURCE_DIR}/packaging/windows/qt-components.txt)
add_test(NAME windows_notices_cover_the_bundled_qt
         COMMAND ${notices_check} -DNOTICES=${DISPLAYTOOLS_WINDOWS_NOTICES}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckNotices.cmake)

# The same check must fail on notices that lack one component.
set(trimmed ${CMAKE_CURRENT_BINARY_DIR}/notices-without-libpng.txt)
file(READ ${PROJECT_SOURCE_DIR}/packaging/windows/third-party-notices.txt notices)
string(REPLACE "Qt attribution id libpng)" "Qt attribution id (removed))" notices "${notices}")
file(WRITE ${trimmed} "${notices}")
add_test(NAME windows_notices_check_fails_on_a_missing_component
         COMMAND ${notices_check} -DNOTICES=${trimmed}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckNotices.cmake)
set_tests_properties(windows_notices_check_fails_on_a_missing_component
                     PROPERTIES PASS_REGULAR_EXPRESSION "the notices lack: libpng;")
