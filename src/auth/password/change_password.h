#pragma once

#include <string>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "change_password": saves the new password through a settings flow under
// the held session, which must have been re-authenticated recently (else
// "session_refresh_required"). Never changes the token.
Result<bool> change_password(AppState& state, const std::string& password);

}  // namespace vorn::auth
