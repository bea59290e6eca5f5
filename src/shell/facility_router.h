#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "app/command_call.h"
#include "config/main_window_permissions.h"

namespace vorn::shell {

// The table of facility commands ("plugin:<facility>|<command>"), each call checked
// against the grant of the calling window. Each facility adds its commands from its own
// file under facilities/. Main thread only.
class FacilityRouter {
 public:
  // Runs one granted command; answers the call now or later (from any thread).
  using Command = std::function<void(CommandCall call)>;

  FacilityRouter(const config::PermissionAuthority& permissions, std::string window_label);
  void add(const std::string& full_name, Command command);

  // Routes a call of the window's app page (the bridge answers no other page). A name
  // outside the grant is refused with "Command {name} not allowed by ACL"; a granted one
  // that this shell does not offer with "Command {name} is not supported".
  void route(CommandCall call) const;

 private:
  const config::PermissionAuthority& permissions_;
  std::string window_label_;
  std::unordered_map<std::string, Command> commands_;
};

}  // namespace vorn::shell
