/*
 * Keeps the identifier in one function-local string and builds the data and cache paths from it at
 * each call. While it is empty no file name is accepted. A name is checked first as text, segment
 * by segment, then on disk with links resolved.
 */
#include "shell/facilities/app_data_folder.h"

#include <algorithm>
#include <filesystem>

#include <QStandardPaths>

namespace vorn::shell {

namespace {

std::string& folder_name() {
  static std::string name;
  return name;
}

std::string named_folder_in(QStandardPaths::StandardLocation base) {
  if (folder_name().empty()) return {};
  const QString root = QStandardPaths::writableLocation(base);
  if (root.isEmpty()) return {};
  return root.toStdString() + "/" + folder_name();
}

}  // namespace

void name_app_folders(std::string identifier) { folder_name() = std::move(identifier); }

std::string app_data_folder() { return named_folder_in(QStandardPaths::GenericDataLocation); }

std::string app_cache_folder() { return named_folder_in(QStandardPaths::GenericCacheLocation); }

std::optional<std::string> app_data_file(std::string_view relative) {
  if (app_data_folder().empty()) return std::nullopt;
  if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos) return std::nullopt;
  // Also visits what follows the last slash: "a/" and "a//b" both yield an empty segment and are
  // refused, while "a/b.json" gives "a", then "b.json", and stops with start at 9, past the size
  // 8.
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
  const std::string data_folder = app_data_folder();
  if (data_folder.empty()) return false;
  std::error_code error;
  const fs::path root = fs::weakly_canonical(data_folder, error);
  if (error) return false;
  const fs::path folder = fs::weakly_canonical(fs::path(path).parent_path(), error);
  if (error) return false;
  // Compares whole path components: with the root "/d/app", the sibling "/d/app2" fails here,
  // where a comparison of text prefixes would let it pass.
  auto [root_end, folder_at] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
  return root_end == root.end();
}

}  // namespace vorn::shell
