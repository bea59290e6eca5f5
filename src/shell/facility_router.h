#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/command_call.h"

namespace vorn::shell {

// The table of facility commands ("plugin:<facility>|<command>"), checked against the
// commands granted to the main window. Each facility adds its commands from its own file
// under facilities/. Main thread only.
class FacilityRouter {
 public:
  // Runs one granted command; answers the call now or later (from any thread).
  using Command = std::function<void(CommandCall call)>;

  explicit FacilityRouter(const std::vector<std::string>& granted);
  void add(const std::string& full_name, Command command);

  // A name outside the grant is rejected with "Command {name} not allowed by ACL"; a
  // granted one that no facility offers with "Command {name} not found".
  void route(CommandCall call) const;

 private:
  std::unordered_set<std::string> granted_;
  std::unordered_map<std::string, Command> commands_;
};

}  // namespace vorn::shell
