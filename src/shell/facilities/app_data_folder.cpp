#include "shell/facilities/app_data_folder.h"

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
  return app_data_folder() + "/" + std::string(relative);
}

}  // namespace vorn::shell
