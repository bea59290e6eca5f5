/*
 * Leaves the whole command to mail_code, supplying only the recovery flow's creation path.
 */
#include "auth/recovery/recovery_init.h"

#include "auth/flow/code_flow.h"

namespace vorn::auth {

Result<std::string> recovery_init(AppState& state, const std::string& email) {
  return mail_code(state, "/self-service/recovery/api", email);
}

}  // namespace vorn::auth
