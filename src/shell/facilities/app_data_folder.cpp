#include "shell/facilities/app_data_folder.h"

#include <algorithm>
#include <filesystem>

#include <QStandardPaths>

namespace vorn::shell {

std::string app_data_folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

std::optional<std::string> app_data_file(std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos) return std::nullopt;
  for (std::size_t start = 0; start <= relative.size();) {
    auto end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    const auto segment = relative.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
    start = end + 1;
  }
  std::string path = app_data_folder() + "/" + std::string(relative);
  if (!folder_stays_in_app_data(path)) return std::nullopt;
  return path;
}

bool folder_stays_in_app_data(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path root = fs::weakly_canonical(app_data_folder(), error);
  if (error) return false;
  const fs::path folder = fs::weakly_canonical(fs::path(path).parent_path(), error);
  if (error) return false;
  auto [root_end, folder_at] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
  return root_end == root.end();
}

}  // namespace vorn::shell
