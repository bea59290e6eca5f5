#include "shell/shell_app_handle.h"

#include "shell/main_thread.h"

namespace vorn::shell {

void ShellAppHandle::attach(MainWindow* window, Bridge* bridge) {
  window_ = window;
  bridge_ = bridge;
}

void ShellAppHandle::post_to_main(std::function<void()> task) { shell::post_to_main(std::move(task)); }

void ShellAppHandle::emit_event(const std::string& name, const nlohmann::json& payload) {
  shell::post_to_main([self = weak_from_this(), name, payload] {
    if (auto handle = self.lock(); handle && handle->bridge_) handle->bridge_->emit_event(name, payload);
  });
}

void ShellAppHandle::show_main_window() {
  if (window_) window_->bring_to_front();
}

}  // namespace vorn::shell
