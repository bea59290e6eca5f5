#pragma once

#include <memory>

#include <QPointer>

#include "app/app_handle.h"
#include "shell/bridge.h"
#include "shell/main_window.h"

namespace vorn::shell {

// The AppHandle of the Qt shell. It exists from start-up on; until the window and the
// bridge are attached (when the event loop is ready) events and window requests are
// dropped. post_to_main and emit_event may be called from any thread, the rest only on
// the main thread.
class ShellAppHandle final : public AppHandle, public std::enable_shared_from_this<ShellAppHandle> {
 public:
  void attach(MainWindow* window, Bridge* bridge);

  void post_to_main(std::function<void()> task) override;
  void emit_event(const std::string& name, const nlohmann::json& payload) override;
  void show_main_window() override;

 private:
  QPointer<MainWindow> window_;
  QPointer<Bridge> bridge_;
};

}  // namespace vorn::shell
