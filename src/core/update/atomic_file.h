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

// The file this process was started from (resolved, absolute).
Result<std::string> running_executable_path();

}  // namespace vorn::update
