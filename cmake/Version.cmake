include_guard(GLOBAL)

# The version is written once, in project(VERSION); everything that shows one takes
# it from here.

# Windows numbers a version in four parts, where the project leaves out those it has
# no use for: they count as 0.
set(DISPLAYTOOLS_VERSION_FOUR_PARTS "")
foreach(part MAJOR MINOR PATCH TWEAK)
  set(number "${PROJECT_VERSION_${part}}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  set(DISPLAYTOOLS_VERSION_${part} ${number})
  list(APPEND DISPLAYTOOLS_VERSION_FOUR_PARTS ${number})
endforeach()
list(JOIN DISPLAYTOOLS_VERSION_FOUR_PARTS "." DISPLAYTOOLS_VERSION_FOUR_PARTS)

# The version texts of panelcast's version block: major and minor, the minor in two
# digits, as "1.00".
string(LENGTH "${DISPLAYTOOLS_VERSION_MINOR}" minor_digits)
set(DISPLAYTOOLS_VERSION_MINOR_TWO_DIGITS "${DISPLAYTOOLS_VERSION_MINOR}")
if(minor_digits LESS 2)
  set(DISPLAYTOOLS_VERSION_MINOR_TWO_DIGITS "0${DISPLAYTOOLS_VERSION_MINOR}")
endif()
set(DISPLAYTOOLS_VERSION_TEXT
    "${DISPLAYTOOLS_VERSION_MAJOR}.${DISPLAYTOOLS_VERSION_MINOR_TWO_DIGITS}")

# What the Windows resource scripts read the version from, as preprocessor numbers.
set(DISPLAYTOOLS_RC_DEFINITIONS
    DISPLAYTOOLS_VERSION_MAJOR=${DISPLAYTOOLS_VERSION_MAJOR}
    DISPLAYTOOLS_VERSION_MINOR=${DISPLAYTOOLS_VERSION_MINOR}
    DISPLAYTOOLS_VERSION_PATCH=${DISPLAYTOOLS_VERSION_PATCH}
    DISPLAYTOOLS_VERSION_TWEAK=${DISPLAYTOOLS_VERSION_TWEAK}
    DISPLAYTOOLS_VERSION_MINOR_TWO_DIGITS=${DISPLAYTOOLS_VERSION_MINOR_TWO_DIGITS})
