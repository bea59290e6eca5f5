/*
 * Registers an account in two requests, creating a flow and then submitting the password and
 * traits to its action URL. The session token is taken from the reply and stored, and the same
 * reply then yields the address of the verification page, if it names one.
 */
#include "auth/commands/register_account.h"

#include <utility>

#include "auth/flow/continue_with.h"
#include "auth/flow/identity_requests.h"
#include "auth/flow/reply_json.h"

namespace vorn::auth {

namespace {

using Outcome = Result<nlohmann::json>;

// Only the first "show_verification_ui" item counts, even when it has no flow id.
nlohmann::json verification_url(const AppState& state, const nlohmann::json& reply) {
  const nlohmann::json* item = first_continue_with(reply, "show_verification_ui");
  auto flow_id = item ? continue_with_flow_id(*item) : std::nullopt;
  // A null pointer converts to JSON null, which tells the caller that there is no page to open.
  if (!flow_id) return nullptr;
  // With flow id "abc" the answer is the identity server's URL followed by
  // "/self-service/verification?flow=abc".
  return state.auth_url + "/self-service/verification?flow=" + *flow_id;
}

}  // namespace

Outcome register_account(AppState& state, const RegisterArgs& args) {
  auto flow = create_flow(state, "/self-service/registration/api");
  if (!flow) return Outcome::failure(std::move(flow).error());

  const nlohmann::json body = {
      {"method", "password"},
      {"password", args.password},
      {"traits", {{"birthday", args.birthday}, {"display_name", args.display_name}, {"email", args.email}}},
  };
  auto accepted = classify_submission(submit_flow(state, {.action = flow.value().ui.action, .body = body}));
  if (!accepted) return Outcome::failure(std::move(accepted).error());

  auto reply = parse_reply_value(accepted.value().body);
  if (!reply) return Outcome::failure(http::decode_error().to_string());
  auto token = string_member(*reply, "session_token");
  if (!token) return Outcome::failure("Registered, but no session_token. Enable registration.after.password.hooks=session");
  // Stored before the verification item is looked at, so a reply without one still leaves the user
  // signed in.
  state.session.set_token(*token);
  return verification_url(state, *reply);
}

}  // namespace vorn::auth
