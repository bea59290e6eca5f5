/*
 * Draws the icon by arithmetic instead of loading an image. Each pixel is sampled on a 4 x 4 grid
 * against two shapes, a rounded square and a two-stroke mark; the share of samples inside the
 * square becomes the alpha, and the share of those on the mark blends the two colours.
 */
#include "config/default_icon.h"

#include <algorithm>
#include <cmath>

namespace vorn::config {
namespace {

constexpr int kSize = 32;
constexpr int kSamples = 4;  // per axis, for anti-aliased edges

struct Point {
  double x, y;
};

double distance_to_segment(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  // Projects p onto the line and clamps to the ends, which gives the strokes round caps. The ends
  // must differ, or the division is by zero.
  double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool inside_rounded_square(Point p) {
  constexpr double r = 3.0;
  // The nearest point of the inner square from 3 to 29; only near the corners do both axes differ,
  // which rounds them.
  double cx = std::clamp(p.x, r, kSize - r), cy = std::clamp(p.y, r, kSize - r);
  return std::hypot(p.x - cx, p.y - cy) <= r;
}

bool on_monogram(Point p) {
  // A "V" of 4-pixel strokes, about 22 x 20 pixels.
  constexpr Point left{6, 6}, bottom{16, 26}, right{26, 6};
  return distance_to_segment(p, left, bottom) <= 2.0 || distance_to_segment(p, bottom, right) <= 2.0;
}

}  // namespace

RgbaImage default_window_icon() {
  RgbaImage image{std::vector<uint8_t>(kSize * kSize * 4), kSize, kSize};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int square = 0, mark = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          Point p{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples};
          if (!inside_rounded_square(p)) continue;
          ++square;
          mark += on_monogram(p);
        }
      const double total = kSamples * kSamples;
      // Divides by the samples inside the square, not by all 16, so edge pixels fade through alpha
      // without a colour shift. With 8 inside and 4 of them on the mark, m is 0.5, red is 138 and
      // alpha is 128.
      const double m = square ? double(mark) / square : 0.0;
      uint8_t* px = &image.rgba[(y * kSize + x) * 4];
      px[0] = uint8_t(std::lround(0x1A + (0xF9 - 0x1A) * m));
      px[1] = uint8_t(std::lround(0x1A + (0x5E - 0x1A) * m));
      px[2] = uint8_t(std::lround(0x1A + (0x1F - 0x1A) * m));
      px[3] = uint8_t(std::lround(255.0 * square / total));
    }
  }
  return image;
}

}  // namespace vorn::config
