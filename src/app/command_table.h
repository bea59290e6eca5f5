#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_handle.h"
#include "app/command_call.h"
#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn {

enum class CommandRuns {
  Inline,  // on the main thread, answered before dispatch returns (set_tray_icon only)
  Task,    // on a worker of the pool
};

// A success value; records keep their fields in the order they were written.
using CommandValue = nlohmann::ordered_json;

// Reads the call's arguments, runs the command, and gives its success value or error string.
using CommandBody = std::function<Result<CommandValue>(AppState&, AppHandle&, const CommandCall&)>;

struct CommandEntry {
  std::string_view name;  // matched exactly: same bytes, case-sensitive, no trimming
  CommandRuns runs;
  CommandBody body;
};

// The system's own commands, fixed at build time.
const std::vector<CommandEntry>& command_table();

// The entry named exactly `name`, or none.
const CommandEntry* find_command(std::string_view name);

}  // namespace vorn
