#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// A status the settings flow refuses with, and the code reported for it.
struct Refusal {
  uint16_t status;
  std::string_view error;
};

// Saves `password` through the settings flow at `action`, under the session `token`.
// 400 fails with the identity server's messages, a status in `refusals` with its code, any
// other status that is not 2xx with "Unexpected settings status: …", and a 2xx body that is
// not JSON with "Unexpected response from settings service". Answers the 2xx reply.
Result<nlohmann::json> submit_new_password(AppState& state, const std::string& action, const std::string& token,
                                           const std::string& password, std::initializer_list<Refusal> refusals);

// Whether a settings reply reports the password as saved: `state` is exactly "success".
bool password_saved(const nlohmann::json& reply);

}  // namespace vorn::auth
