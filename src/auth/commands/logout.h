#pragma once

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "logout": ends the session on the identity server when a token is held
// (the outcome is ignored) and always forgets the token. Always answers true.
Result<bool> logout(AppState& state);

}  // namespace vorn::auth
