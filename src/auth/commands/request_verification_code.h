#pragma once

#include <string>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "request_verification_code": starts a verification flow for `email`, which
// makes the identity server mail a code, and answers the flow's action URL.
Result<std::string> request_verification_code(AppState& state, const std::string& email);

}  // namespace vorn::auth
