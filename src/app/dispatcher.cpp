#include "app/dispatcher.h"

#include <exception>
#include <utility>

#include "app/command_table.h"

namespace vorn {

namespace {

std::string json_text(const CommandValue& value) {
  // An invalid UTF-8 byte in a text (say, a URL in an error) must not cost the answer.
  return value.dump(-1, ' ', false, CommandValue::error_handler_t::replace);
}

// Runs the command and answers its call exactly once, whatever the body does.
void run_command(const CommandEntry& entry, AppState& state, AppHandle& app, const CommandCall& call) {
  bool ok = false;
  std::string answer;
  try {
    auto result = entry.body(state, app, call);
    ok = result.ok();
    answer = ok ? json_text(result.value()) : json_text(result.error());
  } catch (const std::exception& fault) {
    answer = json_text(fault.what());
  } catch (...) {
    answer = json_text("command " + call.name + " failed");
  }
  call.answer(ok, std::move(answer));
}

}  // namespace

Dispatcher::Dispatcher(std::shared_ptr<AppState> state, std::shared_ptr<AppHandle> app,
                       std::shared_ptr<WorkerPool> pool)
    : state_(std::move(state)), app_(std::move(app)), pool_(std::move(pool)) {}

bool Dispatcher::dispatch_invoke(CommandCall call) {
  const CommandEntry* entry = find_command(call.name);
  if (entry == nullptr) return false;
  if (entry->runs == CommandRuns::Inline) {
    run_command(*entry, *state_, *app_, call);
    return true;
  }
  // The task holds the state and the app alive and answers the call itself; nothing waits for it.
  pool_->submit([entry, state = state_, app = app_, call = std::move(call)] {
    run_command(*entry, *state, *app, call);
  });
  return true;
}

}  // namespace vorn
