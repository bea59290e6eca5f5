/*
 * Submits the password to a flow action the caller already holds, so no flow is created here, but
 * a session token must have been stored beforehand.
 */
#include "auth/recovery/settings_set_password.h"

#include <utility>

#include "auth/flow/chosen_ui_message.h"
#include "auth/password/new_password.h"

namespace vorn::auth {

Result<bool> settings_set_password(AppState& state, const std::string& flow_action, const std::string& password) {
  auto token = state.session.get_token();
  if (!token) return Result<bool>::failure("not_authenticated");
  // 410 also covers a redirected submission, which submit_flow reports as that status.
  auto reply = submit_new_password(state, flow_action, *token, password,
                                   {{403, "recovery_flow_unavailable"}, {410, "recovery_flow_unavailable"}});
  if (!reply) return Result<bool>::failure(std::move(reply).error());
  if (password_saved(reply.value())) return true;
  return Result<bool>::failure(chosen_ui_message(reply.value()).value_or("Не удалось изменить пароль"));
}

}  // namespace vorn::auth
