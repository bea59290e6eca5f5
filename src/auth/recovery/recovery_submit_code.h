#pragma once

#include <string>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "recovery_submit_code": submits the mailed code to the recovery flow at
// `flow_action`, keeps the session the identity server hands over (also when the command
// then fails) and answers the URL of the settings flow where the new password goes.
Result<std::string> recovery_submit_code(AppState& state, const std::string& flow_action, const std::string& code);

}  // namespace vorn::auth
