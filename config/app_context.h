#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/asset_table.h"
#include "config/main_window_permissions.h"
#include "core/update/updater_settings.h"
#include "core/update/version.h"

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
  bool devtools = false;        // the web view's developer tools can be opened
};

struct PackageInfo {
  std::string name;
  update::Version version;
  std::string authors;
  std::string description;
  std::string code_package;
};

// The compiled-in application context; built once at start-up on a thread of its own.
// It reads no file and no environment variable.
struct AppContext {
  std::string product_name;
  std::string display_name;  // the product's name as people see it
  std::string version;
  std::string identifier;
  std::vector<WindowConfig> windows;
  std::optional<RgbaImage> default_window_icon;
  AssetTable assets;
  PermissionAuthority permissions;
  update::UpdaterSettings updater;
  PackageInfo package;
};

AppContext build_app_context();

}  // namespace vorn::config
