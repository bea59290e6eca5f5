/*
 * Takes the held token, creates a settings flow with it, submits the password to that flow's
 * action and judges the reply; the first step that fails ends the command with its own text.
 */
#include "auth/password/change_password.h"

#include <utility>

#include "auth/flow/identity_requests.h"
#include "auth/flow/join_ui_messages.h"
#include "auth/password/new_password.h"

namespace vorn::auth {

Result<bool> change_password(AppState& state, const std::string& password) {
  auto token = state.session.get_token();
  if (!token) return Result<bool>::failure("not_authenticated");
  auto flow = create_flow(state, "/self-service/settings/api", token);
  if (!flow) return Result<bool>::failure(std::move(flow).error());

  auto reply = submit_new_password(state, flow.value().ui.action, *token, password,
                                   {{403, "session_refresh_required"}});
  if (!reply) return Result<bool>::failure(std::move(reply).error());
  if (password_saved(reply.value())) return true;
  // A 2xx reply that does not report success is searched for messages; an unreadable one counts as
  // empty and so gives "validation_error".
  return Result<bool>::failure(join_ui_messages(read_kratos_error(reply.value()).value_or(KratosError{})));
}

}  // namespace vorn::auth
