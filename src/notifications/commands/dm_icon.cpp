#include "notifications/commands/dm_icon.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "core/text/utf8.h"
#include "core/update/atomic_file.h"

namespace vorn::notifications {
namespace {

namespace fs = std::filesystem;

// How many shown notifications use each picture: notifications for one target share its file.
std::mutex uses_mutex;
std::map<std::string, int> uses;

bool is_ascii_alphanumeric(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Pictures of notifications that never reported closing (the program ended first) would
// otherwise pile up.
void remove_oldest_beyond(const fs::path& folder, std::size_t keep) {
  std::error_code error;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code entry_error;
    if (!it->is_regular_file(entry_error)) continue;
    const auto written = it->last_write_time(entry_error);
    if (!entry_error) files.emplace_back(written, it->path());
  }
  if (files.size() <= keep) return;
  std::sort(files.begin(), files.end());
  for (std::size_t i = 0; i < files.size() - keep; ++i) fs::remove(files[i].second, error);
}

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
  std::lock_guard lock(uses_mutex);
  if (auto written = update::replace_file_atomically(file, bytes, 0600); !written)
    return Result<std::string>::failure(std::move(written).error());
  ++uses[file];
  remove_oldest_beyond(folder, kDmIconsKept);
  return file;
}

void release_dm_icon(const std::string& path) {
  std::lock_guard lock(uses_mutex);
  auto found = uses.find(path);
  if (found == uses.end() || --found->second > 0) return;
  uses.erase(found);
  std::error_code error;
  fs::remove(path, error);
}

}  // namespace vorn::notifications
