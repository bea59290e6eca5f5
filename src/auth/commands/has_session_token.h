#pragma once

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn {

// true when a session token is cached or stored; otherwise fails with "not_authenticated"
// (never answers false). Blocks on the credential store: run it on a worker.
Result<bool> has_session_token(AppState& state);

}  // namespace vorn
