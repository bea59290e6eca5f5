/*
 * Runs the two requests shared by flows that mail a code, and returns the action URL only once the
 * address has been accepted.
 */
#include "auth/flow/code_flow.h"

#include <utility>

#include "auth/flow/identity_requests.h"

namespace vorn::auth {

Result<std::string> mail_code(AppState& state, std::string_view flow_path, const std::string& email) {
  auto flow = create_flow(state, flow_path);
  if (!flow) return Result<std::string>::failure(std::move(flow).error());
  // Kept in a variable because it is both the submission's target and the answer.
  std::string action = std::move(flow).value().ui.action;
  auto accepted = classify_submission(submit_flow(state, {.action = action, .body = {{"email", email}, {"method", "code"}}}));
  if (!accepted) return Result<std::string>::failure(std::move(accepted).error());
  return action;
}

}  // namespace vorn::auth
