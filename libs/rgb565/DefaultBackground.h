#pragma once

#include "common/ColorRef.h"

// Windows' standard face of three-dimensional controls (buttons, panels, frames).
inline constexpr COLORREF kStandardButtonFace = MakeColorRef(0xF0, 0xF0, 0xF0);

// The display area's colour where the picture does not reach, unless another is asked
// for; panelcast's area and displaytools rgb565 both take it from here, so that the
// window and the command line write the same bytes on the same machine. It is the
// system's colour for the face of three-dimensional controls where the system has one
// (Windows' COLOR_BTNFACE, as the user's colour scheme sets it), and elsewhere
// kStandardButtonFace: no desktop theme changes a build's output there.
COLORREF DefaultBackground();
