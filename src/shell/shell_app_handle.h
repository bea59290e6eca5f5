#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QPointer>

#include "app/app_handle.h"
#include "shell/bridge.h"
#include "shell/main_window.h"
#include "shell/facilities/facility_host.h"
#include "shell/notifier.h"
#include "shell/orderly_quit.h"
#include "shell/tray_icons.h"

namespace vorn::shell {

// The AppHandle of the Qt shell. It exists from start-up on; until the window and the
// bridge are attached (when the event loop is ready) events and window requests are
// dropped. post_to_main, emit_event and local_data_dir may be called from any thread,
// show_notification from workers, the rest only on the main thread.
class ShellAppHandle final : public AppHandle, public std::enable_shared_from_this<ShellAppHandle> {
 public:
  // What the handle reaches once the event loop is ready; they go before the handle does.
  struct Parts {
    MainWindow* window;
    Bridge* bridge;
    TrayIcons* trays;
    Notifier* notifier;
    OrderlyQuit* quit;
    ProcessControl* process;
  };
  void attach(const Parts& parts);
  // Main thread, once the application is named by its identifier, before any command runs.
  void resolve_local_data_dir();

  void post_to_main(std::function<void()> task) override;
  void emit_event(const std::string& name, const nlohmann::json& payload) override;
  void show_main_window() override;
  void exit(int code) override;
  void page_quit_ready() override;
  Status<> add_tray_icon(TrayIconSpec spec) override;
  Status<> set_tray_icon_png(std::string_view id, std::string_view png) override;
  Status<> set_tray_menu(std::string_view id, const std::vector<TrayMenuItem>& menu) override;
  std::string interface_language() const override;
  void on_interface_language(std::function<void(AppHandle& app, const std::string& language)> listener) override;
  void set_notification_open_label(std::string label) override;
  // Main thread: the page has recorded `language` as the interface language.
  void interface_language_recorded(const std::string& language);
  Status<> show_notification(const DesktopNotification& notification, std::function<void()> on_click,
                             std::function<void()> on_closed) override;
  std::optional<std::string> local_data_dir() const override;

 private:
  QPointer<MainWindow> window_;
  QPointer<Bridge> bridge_;
  QPointer<TrayIcons> trays_;
  QPointer<Notifier> notifier_;
  QPointer<OrderlyQuit> quit_;
  ProcessControl* process_ = nullptr;
  std::optional<std::string> local_data_dir_;
  std::function<void(AppHandle& app, const std::string& language)> language_listener_;
};

}  // namespace vorn::shell
