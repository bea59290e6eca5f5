/*
 * Reads a JSON object through plain system calls and writes one by atomic replacement. Reading
 * keeps the outcomes apart: a missing file counts as an empty object, while a link, an unreadable
 * file or other content is an error, so a caller does not mistake damaged data for a fresh start.
 */
#include "shell/facilities/json_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "core/update/atomic_file.h"

namespace vorn::shell {
namespace {

// The file's bytes; a symbolic link or anything but a regular file is refused (a link
// planted in the data folder must not make the app read what it points at).
Result<std::optional<std::string>> read_regular_file(const std::string& path) {
  using Answer = Result<std::optional<std::string>>;
  // O_NOFOLLOW covers the last path component only. O_NONBLOCK keeps the open of a FIFO without a
  // writer from hanging before the file type can be checked.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::optional<std::string>();
    if (errno == ELOOP) return Answer::failure("cannot read " + path + ": it is a symbolic link");
    return Answer::failure("cannot read " + path + ": " + std::strerror(errno));
  }
  std::string bytes;
  struct stat info;
  // Asked of the open descriptor, so the type belongs to the very file that is read, whatever the
  // path names by then.
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  char buffer[65536];
  for (ssize_t got; ok && (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    else bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (!ok) return Answer::failure("cannot read " + path + ": not a regular file");
  return std::optional<std::string>(std::move(bytes));
}

}  // namespace

Result<nlohmann::json> read_json_object_file(const std::string& path) {
  auto text = read_regular_file(path);
  if (!text) return Result<nlohmann::json>::failure(text.error());
  if (!text.value()) return nlohmann::json::object();
  // With exceptions off, malformed text, an empty file included, gives a discarded value, which is
  // not an object and so fails the test below.
  auto value = nlohmann::json::parse(*text.value(), nullptr, false);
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
