#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/app_context.h"

namespace vorn {

class AppHandle;

// A mouse event on a tray icon, as the desktop reports it.
enum class TrayIconEvent {
  LeftClick,    // the release of a left click (the desktop's "activate")
  DoubleClick,
  MiddleClick,
  ContextMenu,  // the desktop opens the menu
};

// One menu entry; an empty id is a separator.
struct TrayMenuItem {
  std::string id;
  std::string text;
};

// A tray icon to create. The handlers run on the main thread.
struct TrayIconSpec {
  std::string id;
  std::string tooltip;  // the product's name, as the desktop shows it on hover
  config::RgbaImage image;
  std::vector<TrayMenuItem> menu;  // every item enabled, no accelerator
  std::function<void(AppHandle& app, const std::string& item_id)> on_menu;
  std::function<void(AppHandle& app, TrayIconEvent event)> on_icon;
};

}  // namespace vorn
