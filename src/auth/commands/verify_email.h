#pragma once

#include <string>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "verify_email": submits the mailed code to the verification flow at
// `flow_action` (an action URL from request_verification_code).
Result<bool> verify_email(AppState& state, const std::string& flow_action, const std::string& code);

}  // namespace vorn::auth
