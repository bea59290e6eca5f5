#include "auth/commands/request_verification_code.h"

#include <utility>

#include "auth/flow/identity_requests.h"

namespace vorn::auth {

Result<std::string> request_verification_code(AppState& state, const std::string& email) {
  auto flow = create_flow(state, "/self-service/verification/api");
  if (!flow) return Result<std::string>::failure(std::move(flow).error());
  std::string action = std::move(flow).value().ui.action;
  auto accepted = classify_submission(submit_flow(state, {.action = action, .body = {{"email", email}, {"method", "code"}}}));
  if (!accepted) return Result<std::string>::failure(std::move(accepted).error());
  return action;
}

}  // namespace vorn::auth
