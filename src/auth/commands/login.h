#pragma once

#include <string>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "login": signs in through the login flow and keeps the new session token.
Result<bool> login(AppState& state, const std::string& email, const std::string& password);

}  // namespace vorn::auth
