#pragma once

#include <string>
#include <string_view>

#include "app/app_handle.h"
#include "core/result.h"

namespace vorn::notifications {

// `text` with each character other than A-Z, a-z and 0-9 replaced by one "_" (one per
// character, however many bytes it takes), so it can only name a file in its folder.
std::string sanitize_icon_file_name(std::string_view text);

// Writes `bytes` as "dm-icons/<sanitised target>.png" in the application's local data
// folder, creating the folders and replacing an earlier file as a whole; gives the file's
// path.
Result<std::string> save_dm_icon(AppHandle& app, std::string_view channel_id, std::string_view bytes);

}  // namespace vorn::notifications
