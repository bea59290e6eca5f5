/*
 * Wraps the pixels without copying them, then returns a deep copy that no longer needs `image`.
 */
#include "shell/rgba_image.h"

namespace vorn::shell {

QImage to_qimage(const config::RgbaImage& image) {
  const QImage pixels(image.rgba.data(), static_cast<int>(image.width), static_cast<int>(image.height),
                      static_cast<qsizetype>(image.width) * 4, QImage::Format_RGBA8888);
  return pixels.copy();
}

}  // namespace vorn::shell
