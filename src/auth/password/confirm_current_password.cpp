/*
 * Reads the held session first, because the login form needs an identifier and the command is
 * given only a password. It then creates a refresh flow and submits e-mail and password to it
 * under the same token. The stored token is touched last, once the reply has been read.
 */
#include "auth/password/confirm_current_password.h"

#include <utility>

#include "auth/flow/identity_requests.h"
#include "auth/flow/reply_json.h"
#include "auth/flow/reply_records.h"

namespace vorn::auth {

namespace {

std::optional<std::string> session_email(const nlohmann::json& session) {
  // Each step is checked for nullptr, since the next lookup takes a reference.
  const nlohmann::json* identity = member(session, "identity");
  const nlohmann::json* traits = identity ? member(*identity, "traits") : nullptr;
  return traits ? string_member(*traits, "email") : std::nullopt;
}

}  // namespace

Result<bool> confirm_current_password(AppState& state, const std::string& password) {
  auto token = state.session.get_token();
  if (!token) return Result<bool>::failure("not_authenticated");
  auto session = read_session(state, *token);
  if (!session) return Result<bool>::failure(std::move(session).error());
  auto email = session_email(session.value());
  if (!email) return Result<bool>::failure("missing identity.traits.email");

  auto flow = create_flow(state, "/self-service/login/api?refresh=true", token);
  if (!flow) return Result<bool>::failure(std::move(flow).error());
  const nlohmann::json body = {{"identifier", *email}, {"method", "password"}, {"password", password}};
  auto accepted =
      classify_submission(submit_flow(state, {.action = flow.value().ui.action, .body = body, .bearer_token = token}));
  if (!accepted) return Result<bool>::failure(std::move(accepted).error());

  auto reply = read_login_reg_ok_body(accepted.value().body);
  // A reply that passed the status check but is no LoginRegOk still fails, before the token
  // changes.
  if (!reply) return Result<bool>::failure(http::decode_error().to_string());
  // Without a new token in the reply the held one stays in use.
  if (reply->session_token) state.session.set_token(*reply->session_token);
  return true;
}

}  // namespace vorn::auth
