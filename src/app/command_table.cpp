#include "app/command_table.h"

#include "app/command_binding.h"
#include "auth/commands/has_session_token.h"

namespace vorn {

// One row per command: name, where it runs, body with its parameters in reading order.
// set_tray_icon, the only Inline row, joins with the tray.
const std::vector<CommandEntry>& command_table() {
  static const std::vector<CommandEntry> table = {
      {"has_session_token", CommandRuns::Task, bind_command(has_session_token, shared_state)},
  };
  return table;
}

const CommandEntry* find_command(std::string_view name) {
  for (const CommandEntry& entry : command_table()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace vorn
