#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace vorn {

// The running application as command bodies and handlers see it.
class AppHandle {
 public:
  virtual ~AppHandle() = default;

  // Any thread: queues the task on the main thread.
  virtual void post_to_main(std::function<void()> task) = 0;
  // Any thread: delivers the event to every listener of the page; failures are dropped.
  virtual void emit_event(const std::string& name, const nlohmann::json& payload) = 0;

  // Main thread only: shows, restores and focuses the window "main"; never fails.
  virtual void show_main_window() = 0;
};

}  // namespace vorn
