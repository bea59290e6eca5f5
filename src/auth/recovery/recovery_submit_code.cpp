#include "auth/recovery/recovery_submit_code.h"

#include <utility>

#include "auth/flow/chosen_ui_message.h"
#include "auth/flow/continue_with.h"
#include "auth/flow/identity_requests.h"
#include "auth/flow/join_ui_messages.h"
#include "auth/flow/reply_json.h"

namespace vorn::auth {

namespace {

using nlohmann::json;
using Outcome = Result<std::string>;

// A 422 names the reason in error.id; a body that is not JSON counts as null.
std::string browser_location_error(std::string_view body) {
  const json reply = parse_reply_value(body).value_or(json());
  const json* error = member(reply, "error");
  return (error ? string_member(*error, "id") : std::nullopt).value_or("browser_location_change_required");
}

// The two hand-overs are looked up independently; only the first item of each kind counts.
Outcome take_hand_overs(AppState& state, const json& reply) {
  if (const json* item = first_continue_with(reply, "set_ory_session_token")) {
    if (auto token = string_member(*item, "ory_session_token")) state.session.set_token(*token);
  }
  const json* settings = first_continue_with(reply, "show_settings_ui");
  if (auto flow_id = settings ? continue_with_flow_id(*settings) : std::nullopt) {
    return state.auth_url + "/self-service/settings?flow=" + *flow_id;
  }
  return Outcome::failure(chosen_ui_message(reply).value_or("Неверный код восстановления"));
}

}  // namespace

Outcome recovery_submit_code(AppState& state, const std::string& flow_action, const std::string& code) {
  auto sent = submit_flow(state, {.action = flow_action, .body = {{"code", code}, {"method", "code"}}});
  if (!sent) return Outcome::failure(std::move(sent).error());
  const http::Response& response = sent.value();

  if (response.status == 400) return Outcome::failure(join_ui_messages(read_kratos_error_body(response.body)));
  if (response.status == 422) return Outcome::failure(browser_location_error(response.body));
  if (response.status == 410) return Outcome::failure("recovery_flow_unavailable");
  if (response.status < 200 || response.status > 299) {
    return Outcome::failure(unexpected_status("recovery", response.status));
  }
  auto reply = parse_reply_value(response.body);
  if (!reply) return Outcome::failure("Unexpected response from recovery service");
  return take_hand_overs(state, *reply);
}

}  // namespace vorn::auth
