#pragma once

#include <optional>
#include <string>

#include "app/app_handle.h"
#include "core/result.h"

namespace vorn::notifications {

// Shows a desktop notification for `channel_id` (a conversation, "mention:<server>:<channel>"
// or "server-event:<server>") with `title` and `body`. A picture from `icon_data_uri`
// (base64 after the first ",") is stored under "dm-icons" and shown with it, and removed
// when the notification closes or is refused; a picture that does not decode or cannot be
// stored is left out, quietly. A click brings the main window
// to the front and emits "dm:notification-clicked" with `channel_id` unchanged. Fails with
// the notification service's error text. Runs on a worker (it waits for the main thread).
Result<Unit> send_dm_notification(AppHandle& app, std::string channel_id, std::string title, std::string body,
                                  std::optional<std::string> icon_data_uri);

// The click of a notification for `target`, on the main thread.
void emit_notification_clicked(AppHandle& app, const std::string& target);

}  // namespace vorn::notifications
