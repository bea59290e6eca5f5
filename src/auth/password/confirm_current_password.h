#pragma once

#include <string>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "confirm_current_password": re-authenticates the held session with the
// current password (a login flow with refresh=true) and keeps the token the identity
// server hands back, if any. A failure at any step leaves the token as it was.
Result<bool> confirm_current_password(AppState& state, const std::string& password);

}  // namespace vorn::auth
