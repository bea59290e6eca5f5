/*
 * Turns calls on the application handle into plain data that a test can compare. Simple requests
 * become text lines in one log, so their relative order can be checked, while trays, tray images
 * and notifications go to lists of their own and add no line there. Click, close and language
 * callbacks are stored and not run: the test calls them itself to play the user or the page.
 * Nothing is locked, so calls have to come from one thread at a time.
 */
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
  void page_quit_ready() override { log.push_back("page_quit_ready"); }
  Status<> add_tray_icon(TrayIconSpec spec) override {
    trays.push_back(std::move(spec));
    return success();
  }
  // Succeeds even when no tray has this id, unlike set_tray_menu, so images can be tested without
  // a tray.
  Status<> set_tray_icon_png(std::string_view id, std::string_view png) override {
    tray_images.push_back({std::string(id), std::string(png)});
    return success();
  }
  Status<> set_tray_menu(std::string_view id, const std::vector<TrayMenuItem>& menu) override {
    // Ids aren't checked for duplicates when a tray is added; the first match gets the menu.
    for (TrayIconSpec& tray : trays)
      if (tray.id == id) {
        tray.menu = menu;
        return success();
      }
    return Status<>::failure("Tray not found");
  }
  std::string interface_language() const override { return language; }
  void on_interface_language(std::function<void(AppHandle& app, const std::string& language)> listener) override {
    language_listener = std::move(listener);
  }
  void set_notification_open_label(std::string label) override { notification_open_label = std::move(label); }
  Status<> show_notification(const DesktopNotification& notification, std::function<void()> on_click,
                             std::function<void()> on_closed) override {
    // A refused notification isn't recorded, and its callbacks are dropped without being called.
    if (refusal) return Status<>::failure(*refusal);
    shown.push_back({notification, std::move(on_click), std::move(on_closed)});
    return success();
  }
  std::optional<std::string> local_data_dir() const override { return data_dir; }

  std::optional<std::string> data_dir;
  // Stays in force until it is cleared, so it can refuse several notifications in a row.
  std::optional<std::string> refusal;
  std::string language = "ru";
  std::function<void(AppHandle& app, const std::string& language)> language_listener;
  std::string notification_open_label;
  std::vector<std::string> log;
  std::vector<TrayIconSpec> trays;
  std::vector<std::pair<std::string, std::string>> tray_images;  // id, PNG bytes
  std::vector<Shown> shown;
};

}  // namespace vorn::testing
