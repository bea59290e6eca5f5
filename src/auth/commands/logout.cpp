#include "auth/commands/logout.h"

#include "auth/flow/identity_requests.h"

namespace vorn::auth {

Result<bool> logout(AppState& state) {
  if (auto token = state.session.get_token()) {
    // The token travels in the body, not as a bearer credential.
    submit_flow(state, {.action = state.auth_url + "/self-service/logout/api",
                        .body = {{"session_token", *token}},
                        .method = http::Method::Delete});
  }
  state.session.set_token(std::nullopt);
  return true;
}

}  // namespace vorn::auth
