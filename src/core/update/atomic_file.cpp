/*
 * Replaces files through a temporary sibling and cleans up siblings that an interrupted
 * replacement left. The write path runs in a fixed order: create, write, set the mode, flush,
 * close, rename, then flush the folder. The name pattern built there is the one
 * is_temporary_name() looks for, so the two must change together. A separate helper resolves the
 * path of the running program.
 */
#include "core/update/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <vector>

namespace vorn::update {
namespace {

// Reads errno, so call it straight after the failing call, before another one can overwrite it.
std::string system_error(std::string_view what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".".
std::string folder_of(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporarySuffixLength = 6;  // what mkstemp fills in

bool is_temporary_name(std::string_view name) {
  // At least one character must precede the infix: ".tmp-" and the suffix take 11, so the shortest
  // match has 12.
  if (name.size() <= kTemporaryInfix.size() + kTemporarySuffixLength) return false;
  const std::string_view suffix = name.substr(name.size() - kTemporarySuffixLength);
  const std::string_view infix = name.substr(name.size() - kTemporarySuffixLength - kTemporaryInfix.size(), kTemporaryInfix.size());
  return infix == kTemporaryInfix &&
         std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

Status<> replace_file_atomically(const std::string& path, std::string_view bytes, mode_t new_file_mode) {
  mode_t mode = new_file_mode;
  struct stat existing;
  // A failed stat, as for a new file, leaves new_file_mode in place.
  if (::stat(path.c_str(), &existing) == 0) mode = existing.st_mode & 07777;

  const std::string folder = folder_of(path);
  // Built beside the target because rename() cannot move a file across file systems.
  std::string temporary = path + std::string(kTemporaryInfix) + std::string(kTemporarySuffixLength, 'X');
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Status<>::failure(system_error("cannot create a file in", folder));
  temporary = name.data();

  std::string failure;
  // The chain stops at the first failure and records its text before close() can change errno.
  // mkstemp creates the file with mode 0600, hence the explicit fchmod.
  if (!write_all(fd, bytes)) failure = system_error("cannot write", temporary);
  else if (::fchmod(fd, mode) != 0) failure = system_error("cannot set the permissions of", temporary);
  else if (::fsync(fd) != 0) failure = system_error("cannot flush", temporary);
  if (::close(fd) != 0 && failure.empty()) failure = system_error("cannot close", temporary);
  if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) failure = system_error("cannot replace", path);
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return Status<>::failure(failure);
  }
  // The rename itself must reach the disk too.
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return success();
}

std::size_t remove_leftover_temporary_files(const std::string& folder) {
  namespace fs = std::filesystem;
  std::size_t removed = 0;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && entry != end; entry.increment(error)) {
    // A separate error code lets one unreadable entry be skipped without ending the walk.
    // is_regular_file() follows links, so links need their own test.
    std::error_code kind_error;
    if (entry->is_regular_file(kind_error) && !entry->is_symlink(kind_error) &&
        is_temporary_name(entry->path().filename().string()) && fs::remove(entry->path(), kind_error))
      ++removed;
  }
  return removed;
}

Result<std::string> running_executable_path() {
  std::vector<char> buffer(PATH_MAX + 1);
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  // readlink() adds no terminator, so the string is built from the returned length.
  if (length <= 0) return Result<std::string>::failure(system_error("cannot resolve", "/proc/self/exe"));
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace vorn::update
