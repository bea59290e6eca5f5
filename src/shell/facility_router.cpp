/*
 * Takes a call through the permission check, the command lookup and the argument check, in that
 * order, then hands it to the registered body. Each failed step answers the call with an error and
 * stops.
 */
#include "shell/facility_router.h"

#include "shell/bridge_protocol.h"

namespace vorn::shell {

FacilityRouter::FacilityRouter(const config::PermissionAuthority& permissions, std::string window_label)
    : permissions_(permissions), window_label_(std::move(window_label)) {}

// Adding a name again replaces its earlier command.
void FacilityRouter::add(const std::string& full_name, Command command) { commands_[full_name] = std::move(command); }

void FacilityRouter::route(CommandCall call) const {
  // Checked before the lookup, so a name outside the grant gets the same refusal whether or not a
  // command exists.
  if (auto granted = permissions_.check_command(call.name, window_label_, /*app_page=*/true); !granted) {
    call.answer(false, protocol::error_json(granted.error()));
    return;
  }
  auto command = commands_.find(call.name);
  if (command == commands_.end()) {
    call.answer(false, protocol::error_json("Command " + call.name + " is not supported"));
    return;
  }
  // Facility bodies read their arguments as an object; anything else is refused here.
  if (call.args.is_null()) call.args = nlohmann::json::object();
  if (!call.args.is_object()) {
    call.answer(false, protocol::error_json(call.name + ": the arguments must be a JSON object"));
    return;
  }
  // The call is moved into the body, so the handlers below need their own copy of the answer.
  CommandCall::Answer answer = call.answer;
  try {
    // Only exceptions thrown before the body returns are caught here; work it leaves for later
    // must report its own failures.
    command->second(std::move(call));
  } catch (const std::exception& fault) {
    answer(false, protocol::error_json(command->first + " failed: " + fault.what()));
  } catch (...) {
    answer(false, protocol::error_json(command->first + " failed"));
  }
}

}  // namespace vorn::shell
