/*
 * Submits the mailed code and reads the verdict from the reply. It examines the statuses itself
 * instead of calling classify_submission, because an unavailable flow needs its own error text
 * here.
 */
#include "auth/commands/verify_email.h"

#include <utility>

#include "auth/flow/chosen_ui_message.h"
#include "auth/flow/identity_requests.h"
#include "auth/flow/join_ui_messages.h"
#include "auth/flow/reply_json.h"

namespace vorn::auth {

Result<bool> verify_email(AppState& state, const std::string& flow_action, const std::string& code) {
  auto sent = submit_flow(state, {.action = flow_action, .body = {{"code", code}, {"method", "code"}}});
  if (!sent) return Result<bool>::failure(std::move(sent).error());
  const http::Response& response = sent.value();

  if (response.status == 400) return Result<bool>::failure(join_ui_messages(read_kratos_error_body(response.body)));
  // submit_flow also reports a redirected submission as 410, so that case ends here too.
  if (response.status == 410) return Result<bool>::failure("verification_flow_unavailable");
  if (response.status < 200 || response.status > 299) {
    return Result<bool>::failure(unexpected_status("verification", response.status));
  }
  auto reply = parse_reply_value(response.body);
  if (!reply) return Result<bool>::failure("Unexpected response from verification service");
  // A 2xx status alone is not success: a wrong code can come back as 200 with another state. A
  // missing state compares unequal and falls through to the message.
  if (string_member(*reply, "state") == "passed_challenge") return true;
  return Result<bool>::failure(chosen_ui_message(*reply).value_or("Неверный код подтверждения"));
}

}  // namespace vorn::auth
