#include "config/app_context.h"

#include "config/default_icon.h"

namespace vorn::config {

AppContext build_app_context() {
  AppContext context;
  context.product_name = "vorn";
  context.version = "0.2.37";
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
  });
  context.default_window_icon = default_window_icon();
  // The page shows and focuses its window once it has rendered.
  context.main_window_permissions = {"plugin:window|show", "plugin:window|set_focus"};
  return context;
}

}  // namespace vorn::config
