#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/app_handle.h"
#include "app/tray_icons/tray_icon_spec.h"
#include "config/app_context.h"
#include "core/result.h"

namespace vorn {

// The one tray icon's id, by which set_tray_icon finds it.
inline constexpr std::string_view kMainTrayId = "main-tray";

// Runs once the window "main" exists: creates the tray icon "main-tray" with a copy of the
// default window icon and the tray menu, in the interface language, which the menu and the
// notifications' action then follow. An error (also a missing icon) ends the process.
Status<> setup_hook(AppHandle& app, const std::optional<config::RgbaImage>& default_window_icon);

// Rebuilds the tray menu and the notifications' action label in `language`.
void follow_interface_language(AppHandle& app, const std::string& language);

// A selection in the tray menu, by the item's id (exact comparison); unknown ids do nothing.
void on_tray_menu_event(AppHandle& app, std::string_view item_id);

// The command "quit_ready": the page has left its calls, and the quit may go on.
Result<Unit> quit_ready(AppHandle& app);

// Only the release of a left click brings the window forward.
void on_tray_icon_event(AppHandle& app, TrayIconEvent event);

}  // namespace vorn
