#include "shell/facility_router.h"

#include "shell/bridge_protocol.h"

namespace vorn::shell {

FacilityRouter::FacilityRouter(const config::PermissionAuthority& permissions, std::string window_label)
    : permissions_(permissions), window_label_(std::move(window_label)) {}

void FacilityRouter::add(const std::string& full_name, Command command) { commands_[full_name] = std::move(command); }

void FacilityRouter::route(CommandCall call) const {
  if (auto granted = permissions_.check_command(call.name, window_label_, /*app_page=*/true); !granted) {
    call.answer(false, protocol::error_json(granted.error()));
    return;
  }
  auto command = commands_.find(call.name);
  if (command == commands_.end()) {
    call.answer(false, protocol::error_json("Command " + call.name + " is not supported"));
    return;
  }
  command->second(std::move(call));
}

}  // namespace vorn::shell
