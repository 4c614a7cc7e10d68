#pragma once

#include <cstdint>
#include <optional>

// The system's colour for the face of three-dimensional controls, laid out 0x00BBGGRR;
// nothing where the system has no such colour. Apart from the rest of the library, as
// <windows.h> has a COLORREF of its own.
std::optional<std::uint32_t> SystemButtonFace();
