#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <vector>

#include "app/tray_icons/tray_icon_spec.h"
#include "core/result.h"

namespace vorn {

// A notification for the desktop's notification service.
struct DesktopNotification {
  std::string title;                      // plain text
  std::string body;                       // plain text
  std::optional<std::string> image_path;  // a picture file shown with it
};

// The running application as command bodies and handlers see it. The defaults describe an
// application without a desktop (no tray, no notification service, no data folder), as
// tests use it.
class AppHandle {
 public:
  virtual ~AppHandle() = default;

  // Any thread: queues the task on the main thread.
  virtual void post_to_main(std::function<void()> task) = 0;
  // Any thread: delivers the event to every listener of the page; failures are dropped.
  virtual void emit_event(const std::string& name, const nlohmann::json& payload) = 0;

  // Main thread only: shows, restores and focuses the window "main"; never fails.
  virtual void show_main_window() = 0;

  // Main thread only: ends the event loop; the process then exits with `code`.
  // The page first leaves its calls ("app:quitting", answered by page_quit_ready).
  virtual void exit(int /*code*/) {}
  // Main thread only: the page's answer to "app:quitting"; a quit waiting for it goes on.
  virtual void page_quit_ready() {}

  // Main thread only: creates the tray icon `spec.id`; it stays until the process ends.
  virtual Status<> add_tray_icon(TrayIconSpec /*spec*/) { return Status<>::failure("no tray on this desktop"); }
  // Main thread only: replaces the image of the tray icon `id` with a decoded PNG. Fails
  // with "Tray not found", or the decoder's text (the icon keeps its image).
  virtual Status<> set_tray_icon_png(std::string_view /*id*/, std::string_view /*png*/) {
    return Status<>::failure("Tray not found");
  }

  // Main thread only: replaces the menu of the tray icon `id`. Fails with "Tray not found".
  virtual Status<> set_tray_menu(std::string_view /*id*/, const std::vector<TrayMenuItem>& /*menu*/) {
    return Status<>::failure("Tray not found");
  }

  // Main thread only: the interface language the page last recorded ("ru" or "en").
  virtual std::string interface_language() const { return "ru"; }
  // Main thread only: `listener` runs on the main thread each time the page records an
  // interface language, with that language; it replaces any earlier listener.
  virtual void on_interface_language(std::function<void(AppHandle& app, const std::string& language)> /*listener*/) {}
  // Main thread only: the label of a notification's own click (services show it in menus).
  virtual void set_notification_open_label(std::string /*label*/) {}

  // Worker threads only (it waits for the main thread): shows the notification and keeps
  // it until the service closes it; `on_click` runs on the main thread when the user
  // clicks it, `on_closed` when the service reports it closed. Fails with the service's
  // error text.
  virtual Status<> show_notification(const DesktopNotification& /*notification*/, std::function<void()> /*on_click*/,
                                     std::function<void()> /*on_closed*/) {
    return Status<>::failure("no notification service");
  }

  // Any thread: this application's local data folder (the user's data folder, then the
  // application identifier), or none when it cannot be resolved.
  virtual std::optional<std::string> local_data_dir() const { return std::nullopt; }
};

}  // namespace vorn
