#include "SystemButtonFace.h"

#ifdef _WIN32
#include <windows.h>

std::optional<std::uint32_t> SystemButtonFace() {
  return static_cast<std::uint32_t>(GetSysColor(COLOR_BTNFACE));
}

#else

std::optional<std::uint32_t> SystemButtonFace() { return std::nullopt; }

#endif
