#include "notifications/commands/dm_icon.h"

#include <filesystem>
#include <system_error>

#include "core/text/utf8.h"
#include "core/update/atomic_file.h"

namespace vorn::notifications {
namespace {

namespace fs = std::filesystem;

bool is_ascii_alphanumeric(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string sanitize_icon_file_name(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = utf8_step(text, at);
    out.push_back(step.length == 1 && is_ascii_alphanumeric(text[at]) ? text[at] : '_');
    at += step.length;
  }
  return out;
}

Result<std::string> save_dm_icon(AppHandle& app, std::string_view channel_id, std::string_view bytes) {
  const auto data_dir = app.local_data_dir();
  if (!data_dir) return Result<std::string>::failure("the local data folder is unknown");
  const fs::path folder = fs::path(*data_dir) / "dm-icons";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return Result<std::string>::failure(folder.string() + ": " + error.message());

  // Replaced whole: of two notifications for one target the later picture wins, and the
  // notification service never reads half a file.
  const std::string file = (folder / (sanitize_icon_file_name(channel_id) + ".png")).string();
  if (auto written = update::replace_file_atomically(file, bytes, 0600); !written)
    return Result<std::string>::failure(std::move(written).error());
  return file;
}

}  // namespace vorn::notifications
