#include "auth/recovery/recovery_submit_code.h"

#include <algorithm>
#include <optional>
#include <string_view>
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

// The `flow` parameter of the address a 422 sends the browser to, when it is a plain flow
// id (letters, digits and "-", as the identity server's ids are); nothing else is taken.
std::optional<std::string> flow_parameter(std::string_view address) {
  const auto query = address.find('?');
  if (query == std::string_view::npos) return std::nullopt;
  for (std::size_t at = query + 1; at < address.size();) {
    std::size_t end = address.find_first_of("&#", at);
    if (end == std::string_view::npos) end = address.size();
    const std::string_view pair = address.substr(at, end - at);
    if (pair.starts_with("flow=")) {
      const std::string_view id = pair.substr(5);
      const bool plain = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
      });
      return plain ? std::optional<std::string>(id) : std::nullopt;
    }
    if (end == address.size() || address[end] == '#') break;
    at = end + 1;
  }
  return std::nullopt;
}

// The session token, from the first `set_ory_session_token` item.
bool take_session_token(AppState& state, const json& reply) {
  const json* item = first_continue_with(reply, "set_ory_session_token");
  auto token = item ? string_member(*item, "ory_session_token") : std::nullopt;
  if (token) state.session.set_token(*token);
  return token.has_value();
}

std::string settings_flow_action(const AppState& state, const std::string& flow_id) {
  return state.auth_url + "/self-service/settings?flow=" + flow_id;
}

// The two hand-overs are looked up independently; only the first item of each kind counts.
Outcome take_hand_overs(AppState& state, const json& reply) {
  take_session_token(state, reply);
  const json* settings = first_continue_with(reply, "show_settings_ui");
  if (auto flow_id = settings ? continue_with_flow_id(*settings) : std::nullopt) return settings_flow_action(state, *flow_id);
  return Outcome::failure(chosen_ui_message(reply).value_or("Неверный код восстановления"));
}

// The other form of a right code: 422 "browser_location_change_required", the settings
// flow named by the address in `redirect_browser_to` and the session in `continue_with`.
// Without both the recovery cannot go on here; the failure is the error's id.
Outcome follow_browser_location(AppState& state, std::string_view body) {
  const json reply = parse_reply_value(body).value_or(json());
  const json* error = member(reply, "error");
  const std::string id = (error ? string_member(*error, "id") : std::nullopt).value_or("browser_location_change_required");
  const auto address = string_member(reply, "redirect_browser_to");
  const auto flow_id = address ? flow_parameter(*address) : std::nullopt;
  if (id != "browser_location_change_required" || !flow_id || !take_session_token(state, reply)) return Outcome::failure(id);
  return settings_flow_action(state, *flow_id);
}

}  // namespace

Outcome recovery_submit_code(AppState& state, const std::string& flow_action, const std::string& code) {
  auto sent = submit_flow(state, {.action = flow_action, .body = {{"code", code}, {"method", "code"}}});
  if (!sent) return Outcome::failure(std::move(sent).error());
  const http::Response& response = sent.value();

  if (response.status == 400) return Outcome::failure(join_ui_messages(read_kratos_error_body(response.body)));
  if (response.status == 422) return follow_browser_location(state, response.body);
  if (response.status == 410) return Outcome::failure("recovery_flow_unavailable");
  if (response.status < 200 || response.status > 299) {
    return Outcome::failure(unexpected_status("recovery", response.status));
  }
  auto reply = parse_reply_value(response.body);
  if (!reply) return Outcome::failure("Unexpected response from recovery service");
  return take_hand_overs(state, *reply);
}

}  // namespace vorn::auth
