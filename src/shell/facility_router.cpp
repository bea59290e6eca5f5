#include "shell/facility_router.h"

#include "shell/bridge_protocol.h"

namespace vorn::shell {

FacilityRouter::FacilityRouter(const std::vector<std::string>& granted) : granted_(granted.begin(), granted.end()) {}

void FacilityRouter::add(const std::string& full_name, Command command) { commands_[full_name] = std::move(command); }

void FacilityRouter::route(CommandCall call) const {
  if (!granted_.contains(call.name)) {
    call.answer(false, protocol::error_json(protocol::command_not_allowed(call.name)));
    return;
  }
  auto command = commands_.find(call.name);
  if (command == commands_.end()) {
    call.answer(false, protocol::error_json(protocol::command_not_found(call.name)));
    return;
  }
  command->second(std::move(call));
}

}  // namespace vorn::shell
