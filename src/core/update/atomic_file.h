#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

#include "core/result.h"

namespace vorn::update {

// Replaces the file at `path` with `bytes` so that readers see either the old file or the
// new one, never a part: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the target. An existing target keeps its permission
// bits; a new file gets `new_file_mode`. On failure the target is left as it was.
// A running executable may be replaced this way: the process keeps its old image.
Status<> replace_file_atomically(const std::string& path, std::string_view bytes, mode_t new_file_mode);

// Removes what replace_file_atomically leaves behind when the process dies between making
// its temporary file and the rename ("<name>.tmp-XXXXXX" regular files), in `folder` and
// below it; links are not followed. Only for a folder no other process writes this way.
// Gives how many were removed.
std::size_t remove_leftover_temporary_files(const std::string& folder);

// The file this process was started from (resolved, absolute).
Result<std::string> running_executable_path();

}  // namespace vorn::update
