#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/result.h"

namespace vorn::shell {

// The JSON object in the file; a missing file is an empty object. A file that cannot be
// read or holds something else is an error naming the path.
Result<nlohmann::json> read_json_object_file(const std::string& path);

// Writes the value as indented JSON, atomically, creating the folder when needed; a new
// file is readable by the user only.
Status<> write_json_file(const std::string& path, const nlohmann::json& value);

}  // namespace vorn::shell
