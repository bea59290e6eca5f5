#include "shell/facilities/json_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/update/atomic_file.h"

namespace vorn::shell {

Result<nlohmann::json> read_json_object_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) return nlohmann::json::object();
    return Result<nlohmann::json>::failure("cannot read " + path);
  }
  std::stringstream text;
  text << file.rdbuf();
  auto value = nlohmann::json::parse(text.str(), nullptr, false);
  if (!value.is_object()) return Result<nlohmann::json>::failure(path + " does not hold a JSON object");
  return value;
}

Status<> write_json_file(const std::string& path, const nlohmann::json& value) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  if (error) return Status<>::failure("cannot create the folder of " + path + ": " + error.message());
  return update::replace_file_atomically(path, value.dump(2), 0600);
}

}  // namespace vorn::shell
