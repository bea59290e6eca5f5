/*
 * Holds the fixed list of commands the page can call and finds an entry by name. Each row joins a
 * name, a thread choice and a body bound to its parameters, so a call goes from find_command to
 * the entry's body without a separate switch. Bound values reach the body by position: swapping
 * two text parameters, such as "title" and "body", would still compile but exchange their
 * contents.
 */
#include "app/command_table.h"

#include "api/commands/api_fetch.h"
#include "app/command_binding.h"
#include "app/setup_hook.h"
#include "app/tray_icons/set_tray_icon.h"
#include "auth/commands/has_session_token.h"
#include "auth/commands/login.h"
#include "auth/commands/logout.h"
#include "auth/commands/register_account.h"
#include "auth/commands/request_verification_code.h"
#include "auth/commands/verify_email.h"
#include "auth/commands/whoami.h"
#include "auth/password/change_password.h"
#include "auth/password/confirm_current_password.h"
#include "auth/recovery/recovery_init.h"
#include "auth/recovery/recovery_submit_code.h"
#include "auth/recovery/settings_set_password.h"
#include "notifications/commands/send_dm_notification.h"

namespace vorn {

// One row per command: name, where it runs, body with its parameters in reading order.
const std::vector<CommandEntry>& command_table() {
  // Built once, on the first call, and never changed afterwards. That keeps entry addresses
  // stable, which the dispatcher relies on when it hands an entry pointer to a worker task. A
  // row's thread choice must suit its body: AppHandle's tray and page_quit_ready calls belong to
  // the main thread, hence Inline, while show_notification waits for the main thread and would
  // block forever if run there.
  static const std::vector<CommandEntry> table = {
      {"register", CommandRuns::Task,
       bind_command(auth::register_account, shared_state, record<auth::RegisterArgs>("args", auth::decode_register_args))},
      {"login", CommandRuns::Task, bind_command(auth::login, shared_state, text("email"), text("password"))},
      {"logout", CommandRuns::Task, bind_command(auth::logout, shared_state)},
      {"whoami", CommandRuns::Task, bind_command(auth::whoami, shared_state)},
      {"has_session_token", CommandRuns::Task, bind_command(has_session_token, shared_state)},
      {"request_verification_code", CommandRuns::Task,
       bind_command(auth::request_verification_code, shared_state, text("email"))},
      {"verify_email", CommandRuns::Task,
       bind_command(auth::verify_email, shared_state, text("flowAction"), text("code"))},
      {"recovery_init", CommandRuns::Task, bind_command(auth::recovery_init, shared_state, text("email"))},
      {"recovery_submit_code", CommandRuns::Task,
       bind_command(auth::recovery_submit_code, shared_state, text("flowAction"), text("code"))},
      {"settings_set_password", CommandRuns::Task,
       bind_command(auth::settings_set_password, shared_state, text("flowAction"), text("password"))},
      {"confirm_current_password", CommandRuns::Task,
       bind_command(auth::confirm_current_password, shared_state, text("password"))},
      {"change_password", CommandRuns::Task, bind_command(auth::change_password, shared_state, text("password"))},
      {"api_fetch", CommandRuns::Task, bind_command(api::api_fetch, shared_state, record<api::Req>("req", api::decode_req))},
      {"send_dm_notification", CommandRuns::Task,
       bind_command(notifications::send_dm_notification, app_handle, text("channelId"), text("title"), text("body"),
                    optional_text("iconDataUri"))},
      {"set_tray_icon", CommandRuns::Inline, bind_command(set_tray_icon, app_handle, text("icon"))},
      {"quit_ready", CommandRuns::Inline, bind_command(quit_ready, app_handle)},
  };
  return table;
}

// The result points into the static table, so callers may keep it but do not own it. An unknown
// name gives nullptr, including one that differs only in case, such as "Login".
const CommandEntry* find_command(std::string_view name) {
  for (const CommandEntry& entry : command_table()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace vorn
