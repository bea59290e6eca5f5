#pragma once

#include <string>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "settings_set_password": the last recovery step, setting the new password
// through the settings flow at `flow_action` under the session the code step stored.
Result<bool> settings_set_password(AppState& state, const std::string& flow_action, const std::string& password);

}  // namespace vorn::auth
