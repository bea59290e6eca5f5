/*
 * Submits a new password to an existing settings flow and sorts the reply by status, from the most
 * specific answer to the most general. Callers supply the refusal codes that differ between them
 * and judge the returned JSON with password_saved.
 */
#include "auth/password/new_password.h"

#include <utility>

#include "auth/flow/identity_requests.h"
#include "auth/flow/join_ui_messages.h"
#include "auth/flow/reply_json.h"

namespace vorn::auth {

using nlohmann::json;

Result<json> submit_new_password(AppState& state, const std::string& action, const std::string& token,
                                 const std::string& password, std::initializer_list<Refusal> refusals) {
  auto sent = submit_flow(
      state, {.action = action, .body = {{"method", "password"}, {"password", password}}, .bearer_token = token});
  if (!sent) return Result<json>::failure(std::move(sent).error());
  const http::Response& response = sent.value();

  // Tested first, so a refusal listed for 400 would have no effect.
  if (response.status == 400) return Result<json>::failure(join_ui_messages(read_kratos_error_body(response.body)));
  // Runs before the range check: with 403 listed it gives its own code, while an unlisted 500
  // falls through to the unexpected status.
  for (const Refusal& refusal : refusals) {
    if (response.status == refusal.status) return Result<json>::failure(std::string(refusal.error));
  }
  if (response.status < 200 || response.status > 299) {
    return Result<json>::failure(unexpected_status("settings", response.status));
  }
  auto reply = parse_reply_value(response.body);
  if (!reply) return Result<json>::failure("Unexpected response from settings service");
  return std::move(*reply);
}

// A missing or non-string `state` is an empty optional, which compares unequal.
bool password_saved(const json& reply) { return string_member(reply, "state") == "success"; }

}  // namespace vorn::auth
