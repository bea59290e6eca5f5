/*
 * Delegates to mail_code with the verification flow's path, so failures and the returned action
 * URL come from there.
 */
#include "auth/commands/request_verification_code.h"

#include "auth/flow/code_flow.h"

namespace vorn::auth {

Result<std::string> request_verification_code(AppState& state, const std::string& email) {
  return mail_code(state, "/self-service/verification/api", email);
}

}  // namespace vorn::auth
