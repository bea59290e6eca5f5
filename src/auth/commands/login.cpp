/*
 * Signs in by creating a login flow, submitting the password to that flow's action URL and storing
 * the token from the reply. Each step returns early on failure, so a token already held is
 * replaced only after the whole exchange has succeeded.
 */
#include "auth/commands/login.h"

#include <utility>

#include "auth/flow/identity_requests.h"
#include "auth/flow/reply_records.h"

namespace vorn::auth {

Result<bool> login(AppState& state, const std::string& email, const std::string& password) {
  auto flow = create_flow(state, "/self-service/login/api");
  if (!flow) return Result<bool>::failure(std::move(flow).error());

  const nlohmann::json body = {{"identifier", email}, {"method", "password"}, {"password", password}};
  auto accepted =
      classify_submission(submit_flow(state, {.action = flow.value().ui.action, .body = body, .accept_json = false}));
  if (!accepted) return Result<bool>::failure(std::move(accepted).error());

  auto reply = read_login_reg_ok_body(accepted.value().body);
  if (!reply) return Result<bool>::failure(http::decode_error().to_string());
  // A readable reply without a token gets its own text, distinct from the decode error.
  if (!reply->session_token) return Result<bool>::failure("Login ok but no session_token (unexpected for API flow)");
  state.session.set_token(*reply->session_token);
  return true;
}

}  // namespace vorn::auth
