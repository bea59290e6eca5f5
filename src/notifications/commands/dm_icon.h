#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/app_handle.h"
#include "core/result.h"

namespace vorn::notifications {

// `text` with each character other than A-Z, a-z and 0-9 replaced by one "_" (one per
// character, however many bytes it takes), so it can only name a file in its folder.
std::string sanitize_icon_file_name(std::string_view text);

// The folder keeps at most this many pictures: writing one more removes the oldest.
inline constexpr std::size_t kDmIconsKept = 64;

// Writes `bytes` as "dm-icons/<sanitised target>.png" in the application's local data
// folder, creating the folders and replacing an earlier file as a whole, then removes the
// oldest pictures beyond kDmIconsKept; gives the file's path. Each saved picture is in use
// until released.
Result<std::string> save_dm_icon(AppHandle& app, std::string_view channel_id, std::string_view bytes);

// Its notification is gone (closed, or never shown): the file is removed once no other
// notification for the same target still shows it.
void release_dm_icon(const std::string& path);

}  // namespace vorn::notifications
