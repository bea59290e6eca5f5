#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/app_handle.h"

namespace vorn::testing {

// An application without a window: posted tasks run at once, events go nowhere.
class QuietAppHandle : public AppHandle {
 public:
  void post_to_main(std::function<void()> task) override { task(); }
  void emit_event(const std::string&, const nlohmann::json&) override {}
  void show_main_window() override {}
};

}  // namespace vorn::testing
