#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include "app/app_handle.h"
#include "app/tray_icons/tray_icon_spec.h"
#include "core/result.h"

namespace vorn::shell {

// One tray icon with its menu, shown from creation on. On this desktop it is a
// StatusNotifierItem (the menu goes over D-Bus as dbusmenu) where a tray host is registered,
// or an XEmbed tray icon. Main thread only.
class Tray : public QObject {
 public:
  // The handlers get `app`, which must outlive the tray.
  Tray(const TrayIconSpec& spec, AppHandle& app, QObject* parent);

  // Decodes the PNG and shows it; on failure the icon keeps its image.
  Status<> set_image_png(std::string_view png);
  // Replaces the menu's entries; a selection still goes to the handler the tray was made with.
  void set_menu(const std::vector<TrayMenuItem>& items);

 private:
  AppHandle& app_;
  std::function<void(AppHandle& app, const std::string& item_id)> on_menu_;
  QMenu menu_;
  QSystemTrayIcon icon_;
};

}  // namespace vorn::shell
