#pragma once

#include <string>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "recovery_init": starts a recovery flow that mails a code to `email` and
// answers the flow's action URL, where the code is to be submitted.
Result<std::string> recovery_init(AppState& state, const std::string& email);

}  // namespace vorn::auth
