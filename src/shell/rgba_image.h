#pragma once

#include <QImage>

#include "config/app_context.h"

namespace vorn::shell {

// A copy of the configuration's RGBA pixels as a Qt image.
QImage to_qimage(const config::RgbaImage& image);

}  // namespace vorn::shell
