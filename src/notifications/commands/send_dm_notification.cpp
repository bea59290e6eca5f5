/*
 * Shows a notification with an optional picture and ties the picture file's lifetime to it. Saving
 * the picture takes one use of the file, and that use is given back when the notification closes
 * or is refused.
 */
#include "notifications/commands/send_dm_notification.h"

#include <string_view>
#include <utility>

#include "notifications/commands/dm_icon.h"
#include "notifications/strict_base64.h"

namespace vorn::notifications {
namespace {

// The stored picture's path, or none: no data URI, no comma, bad base64 or a failed write.
std::optional<std::string> icon_file(AppHandle& app, const std::string& channel_id,
                                     const std::optional<std::string>& icon_data_uri) {
  if (!icon_data_uri) return std::nullopt;
  const std::size_t comma = icon_data_uri->find(',');
  if (comma == std::string::npos) return std::nullopt;
  // The text before the comma is not examined: "data:image/png;base64,QUI=" decodes just "QUI=".
  const auto bytes = decode_strict_base64(std::string_view(*icon_data_uri).substr(comma + 1));
  if (!bytes) return std::nullopt;
  auto path = save_dm_icon(app, channel_id, *bytes);
  if (!path) return std::nullopt;
  return std::move(path).value();
}

}  // namespace

Result<Unit> send_dm_notification(AppHandle& app, std::string channel_id, std::string title, std::string body,
                                  std::optional<std::string> icon_data_uri) {
  // channel_id is still needed here to name the picture, so it is moved only later, into the click
  // callback.
  DesktopNotification notification{std::move(title), std::move(body), icon_file(app, channel_id, icon_data_uri)};
  auto shown = app.show_notification(
      notification, [&app, target = std::move(channel_id)] { emit_notification_clicked(app, target); },
      [icon = notification.image_path] {
        // The callback holds its own copy of the path, since it can run after this function has
        // returned.
        if (icon) release_dm_icon(*icon);
      });
  if (!shown && notification.image_path) release_dm_icon(*notification.image_path);
  return shown;
}

void emit_notification_clicked(AppHandle& app, const std::string& target) {
  app.show_main_window();
  app.emit_event("dm:notification-clicked", target);
}

}  // namespace vorn::notifications
