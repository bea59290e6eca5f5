#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "config/app_context.h"

namespace vorn::shell {

class FacilityRouter;
class MainWindow;
class Resources;
class WebPage;

// Ending or restarting the running application. Main thread only. Either way the page is
// told first and leaves its calls (OrderlyQuit), so the loop ends a moment later.
class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  // Leaves the event loop; the process ends with `code`.
  virtual void exit(int code) = 0;
  // Leaves the event loop, lets go of the single-instance key and starts `executable`
  // in place of this process, with the same arguments and environment.
  virtual void restart(const std::string& executable) = 0;
};

// What a facility gets when the window "main" exists: the place to add its commands and
// the parts of the shell it works with. Everything lives as long as the window.
struct FacilityHost {
  FacilityRouter& router;
  const config::AppContext& context;
  MainWindow& window;
  WebPage& page;
  Resources& resources;
  ProcessControl& process;
  // Any thread: delivers the event to the page's listeners.
  std::function<void(const std::string& name, const nlohmann::json& payload)> emit_event;
  // Main thread: the page has saved `language` as the interface language (the store file
  // kLocaleStoreFile); the desktop's own texts follow it.
  std::function<void(const std::string& language)> interface_language_recorded;
};

// Adds a facility's commands (and whatever it does by itself) to the shell.
using Facility = std::function<void(FacilityHost& host)>;

}  // namespace vorn::shell
