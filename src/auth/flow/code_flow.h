#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// Starts a flow that mails a one-time code: creates it at `flow_path`, submits the address
// with method "code" (default classification; the reply's body is not read) and answers
// the flow's action URL, where the code is to be submitted.
Result<std::string> mail_code(AppState& state, std::string_view flow_path, const std::string& email);

}  // namespace vorn::auth
