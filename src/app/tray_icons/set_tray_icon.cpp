/*
 * Picks one of three built-in PNG images by name and returns the application handle's result
 * unchanged.
 */
#include "app/tray_icons/set_tray_icon.h"

#include "app/setup_hook.h"
#include "app/tray_icons/tray_image_bytes.h"

namespace vorn {

Result<Unit> set_tray_icon(AppHandle& app, std::string icon) {
  const std::string_view png = icon == "mic-on" ? kMicOnPng : icon == "mic-off" ? kMicOffPng : kLogoPng;
  return app.set_tray_icon_png(kMainTrayId, png);
}

}  // namespace vorn
