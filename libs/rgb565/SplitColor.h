#pragma once

#include "common/ColorRef.h"
#include "rgb565/RgbTriple.h"

// Takes a colour apart into its red (lowest), green and blue bytes; the top byte,
// set only in the invalid colour 0xFFFFFFFF, is ignored.
RgbTriple SplitColor(const COLORREF& color);
