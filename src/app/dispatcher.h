#pragma once

#include <memory>

#include "app/app_handle.h"
#include "app/command_call.h"
#include "core/runtime/worker_pool.h"
#include "core/state/app_state.h"

namespace vorn {

// Routes the page's calls of the system's own commands to their bodies.
class Dispatcher {
 public:
  Dispatcher(std::shared_ptr<AppState> state, std::shared_ptr<AppHandle> app, std::shared_ptr<WorkerPool> pool);

  // Main thread. False for a name outside the table (the call is left unanswered: the
  // bridge rejects it with "Command {name} not found"); true once the call belongs to
  // its command, answered inline (set_tray_icon) or later from a worker.
  bool dispatch_invoke(CommandCall call);

 private:
  std::shared_ptr<AppState> state_;
  std::shared_ptr<AppHandle> app_;
  std::shared_ptr<WorkerPool> pool_;
};

}  // namespace vorn
