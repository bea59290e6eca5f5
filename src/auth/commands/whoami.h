#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "core/state/app_state.h"

namespace vorn::auth {

// The answer of "whoami"; written with its members in this order.
struct WhoAmI {
  std::string identity_id;
  bool active = false;
  bool email_verified = false;
  bool operator==(const WhoAmI&) const = default;
};

void to_json(nlohmann::ordered_json& json, const WhoAmI& who);

// The command "whoami": asks the identity server about the held session; never changes
// the token (a rejected session stays held until the page logs out).
Result<WhoAmI> whoami(AppState& state);

// The WhoAmI of a session read's reply; fails with "missing identity.id".
Result<WhoAmI> who_am_i_from_session(const nlohmann::json& session);

}  // namespace vorn::auth
