/*
 * Turns the presence of a session token into a command result, without asking the identity server.
 */
#include "auth/commands/has_session_token.h"

namespace vorn {

Result<bool> has_session_token(AppState& state) {
  if (!state.session.get_token()) return Result<bool>::failure("not_authenticated");
  return true;
}

}  // namespace vorn
