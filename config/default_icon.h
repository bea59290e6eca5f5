#pragma once

#include "config/app_context.h"

namespace vorn::config {

// The logo mark, 32x32 RGBA: a dark rounded square with an orange monogram.
RgbaImage default_window_icon();

}  // namespace vorn::config
