#pragma once

#include <string>
#include <string_view>

#include "api/commands/req.h"
#include "api/commands/res.h"
#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::api {

// The command "api_fetch": sends the page's request to the service REST API with the
// session token as bearer credential and answers the response, whatever its status.
// Fails only when signed out, for an invalid caller header (nothing is sent), or when the
// exchange itself fails ("request failed: …", "read body: …"). A timeout_ms of 0 sets no
// timeout, like an absent one.
Result<Res> api_fetch(AppState& state, const Req& req);

// The API base without its trailing slashes, one "/", the path without its leading ones.
std::string api_request_url(std::string_view api_url, std::string_view path);

}  // namespace vorn::api
