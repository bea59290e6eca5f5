/*
 * Builds the application context in one pass from constants and build-time macros and returns it
 * by value. The icon and the permission grants come from their own builder functions. The asset
 * table stays as constructed, because it has no data members and reads what is linked into the
 * executable.
 */
#include "config/app_context.h"

#include <stdexcept>

#include "config/default_icon.h"

namespace vorn::config {
namespace {

constexpr const char* kVersion = "0.2.37";

// Feeds package.version, while context.version takes the same kVersion as text, so the two agree.
// If the text does not parse, the exception leaves build_app_context.
update::Version parsed_version() {
  auto version = update::Version::parse(kVersion);
  if (!version) throw std::logic_error("the built-in version is not a semantic version");
  return *version;
}

}  // namespace

AppContext build_app_context() {
  AppContext context;
  context.product_name = "vorn";
  context.display_name = "Vorn";
  context.version = kVersion;
  context.identifier = VORN_APP_IDENTIFIER;
  context.windows.push_back(WindowConfig{
      .label = "main",
      .url = "index.html",
      .title = "Vorn",
      .width = 1280,
      .height = 800,
      .min_width = 511,
      .min_height = 640,
      .visible = false,
      .decorations = false,
      .drag_drop_enabled = false,
      .background_rgb = 0x262626,
      .devtools = true,
  });
  context.updater = update::UpdaterSettings{
      .endpoints = {VORN_UPDATE_ENDPOINT},
      .pubkey = VORN_UPDATE_PUBKEY,
      .windows_install_mode = "passive",
  };
  context.package = PackageInfo{
      .name = "vorn",
      .version = parsed_version(),
      .authors = "Vorn team",
      .description = "Chat app",
      .code_package = "vorn",
  };
  context.permissions = main_window_permissions();
  context.default_window_icon = default_window_icon();
  return context;
}

}  // namespace vorn::config
