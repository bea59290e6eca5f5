#pragma once

#include <nlohmann/json.hpp>

#include "auth/commands/register_args.h"
#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The command "register": creates the account through the registration flow and keeps the
// session token the identity server returns. Answers the verification page's URL (a JSON
// string) when the reply asks for one, else null.
Result<nlohmann::json> register_account(AppState& state, const RegisterArgs& args);

}  // namespace vorn::auth
