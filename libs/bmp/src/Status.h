#pragma once

#include <optional>

#include "bmp/BmpError.h"

namespace bmp {

// The outcome of one decoding step: empty when the step succeeded.
using Status = std::optional<ErrorCode>;

}  // namespace bmp
