#include "rgb565/DefaultBackground.h"

#include "SystemButtonFace.h"

COLORREF DefaultBackground() { return SystemButtonFace().value_or(kStandardButtonFace); }
