/*
 * Creates the tray icon at start-up, sends its clicks and menu selections back to the application
 * handle, and renews its texts when the interface language changes. The ids that tray_menu writes
 * into the items are the constants that on_tray_menu_event compares, so both sides must change
 * together.
 */
#include "app/setup_hook.h"

#include "app/native_texts.h"

namespace vorn {
namespace {

constexpr std::string_view kOpen = "open";
constexpr std::string_view kSettings = "settings";
constexpr std::string_view kQuit = "quit";
constexpr std::string_view kProductTitle = "Vorn";

// The ids stay the same in every language and only the texts vary, so a selection is recognised
// whichever language built the menu.
std::vector<TrayMenuItem> tray_menu(const NativeTexts& texts) {
  return {
      {std::string(kOpen), texts.open_app},
      {std::string(kSettings), texts.settings},
      {},
      {std::string(kQuit), texts.quit},
  };
}

}  // namespace

void follow_interface_language(AppHandle& app, const std::string& language) {
  const NativeTexts& texts = native_texts(language);
  app.set_tray_menu(kMainTrayId, tray_menu(texts));
  app.set_notification_open_label(texts.open_app);
}

Status<> setup_hook(AppHandle& app, const std::optional<config::RgbaImage>& default_window_icon) {
  // Checked first, because the icon specification below dereferences the optional.
  if (!default_window_icon) return Status<>::failure("the configuration has no default window icon");
  const NativeTexts& texts = native_texts(app.interface_language());
  auto added = app.add_tray_icon(TrayIconSpec{
      .id = std::string(kMainTrayId),
      .tooltip = std::string(kProductTitle),
      .image = *default_window_icon,
      .menu = tray_menu(texts),
      .on_menu = [](AppHandle& app, const std::string& item_id) { on_tray_menu_event(app, item_id); },
      .on_icon = on_tray_icon_event,
  });
  if (!added) return added;
  app.set_notification_open_label(texts.open_app);
  // Registered after the icon was added, since the follower addresses that icon by kMainTrayId.
  app.on_interface_language(follow_interface_language);
  return success();
}

void on_tray_menu_event(AppHandle& app, std::string_view item_id) {
  if (item_id == kOpen) {
    app.show_main_window();
  } else if (item_id == kSettings) {
    // The window is brought up before the page is told to open its settings.
    app.show_main_window();
    app.emit_event("tray:open-settings", nullptr);
  } else if (item_id == kQuit) {
    app.exit(0);
  }
}

Result<Unit> quit_ready(AppHandle& app) {
  app.page_quit_ready();
  return Unit{};
}

void on_tray_icon_event(AppHandle& app, TrayIconEvent event) {
  if (event == TrayIconEvent::LeftClick) app.show_main_window();
}

}  // namespace vorn
