#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/asset_table.h"

namespace vorn::config {

struct RgbaImage {
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
  uint32_t width = 0;
  uint32_t height = 0;
};

struct WindowConfig {
  std::string label;  // "main"
  std::string url;    // page within the asset table, "index.html"
  std::string title;
  double width = 0, height = 0;          // logical pixels
  double min_width = 0, min_height = 0;  // logical pixels
  bool visible = false;
  bool decorations = false;
  bool drag_drop_enabled = false;
  uint32_t background_rgb = 0;  // 0xRRGGBB
};

// The compiled-in application context; built once at start-up on a thread of its own.
struct AppContext {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::vector<WindowConfig> windows;
  std::optional<RgbaImage> default_window_icon;
  AssetTable assets;
  std::vector<std::string> main_window_permissions;  // facility commands granted to "main"
};

AppContext build_app_context();

}  // namespace vorn::config
