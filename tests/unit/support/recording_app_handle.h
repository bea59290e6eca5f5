#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_handle.h"

namespace vorn::testing {

// An application that records what is asked of it, in order, in `log`: posted tasks run at
// once, tray icons and notifications are kept, a notification can be refused.
class RecordingAppHandle : public AppHandle {
 public:
  struct Shown {
    DesktopNotification notification;
    std::function<void()> on_click;
    std::function<void()> on_closed;
  };

  void post_to_main(std::function<void()> task) override { task(); }
  void emit_event(const std::string& name, const nlohmann::json& payload) override {
    log.push_back("emit " + name + " " + payload.dump());
  }
  void show_main_window() override { log.push_back("show_main_window"); }
  void exit(int code) override { log.push_back("exit " + std::to_string(code)); }
  Status<> add_tray_icon(TrayIconSpec spec) override {
    trays.push_back(std::move(spec));
    return success();
  }
  Status<> set_tray_icon_png(std::string_view id, std::string_view png) override {
    tray_images.push_back({std::string(id), std::string(png)});
    return success();
  }
  Status<> show_notification(const DesktopNotification& notification, std::function<void()> on_click,
                             std::function<void()> on_closed) override {
    if (refusal) return Status<>::failure(*refusal);
    shown.push_back({notification, std::move(on_click), std::move(on_closed)});
    return success();
  }
  std::optional<std::string> local_data_dir() const override { return data_dir; }

  std::optional<std::string> data_dir;
  std::optional<std::string> refusal;
  std::vector<std::string> log;
  std::vector<TrayIconSpec> trays;
  std::vector<std::pair<std::string, std::string>> tray_images;  // id, PNG bytes
  std::vector<Shown> shown;
};

}  // namespace vorn::testing
