/*
 * Downloads a package in consecutive HTTP ranges into a new temporary file and returns that file's
 * path. Each round asks for the bytes after those already written, streams the body to disk, and
 * only then checks the status and Content-Range against what arrived. The file's size therefore
 * serves as both the progress counter and the next offset. PackageFile deletes the file on
 * destruction unless keep() succeeded, which covers the early returns.
 */
#include "core/update/package_download.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

namespace vorn::update {
namespace {

// "bytes <first>-<last>/<total or *>"
struct ContentRange {
  uint64_t first = 0;
  uint64_t last = 0;
  std::optional<uint64_t> total;
};

// The whole text must be one number: "", "12x", "-1" and values beyond 64 bits give nullopt.
std::optional<uint64_t> parse_number(std::string_view text) {
  uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<ContentRange> content_range(const http::Response& response) {
  for (const auto& header : response.headers) {
    // The comparison is exact, so it relies on header names being in lower case. The first match
    // decides.
    if (header.name != "content-range") continue;
    std::string_view value = header.value;
    if (!value.starts_with("bytes ")) return std::nullopt;
    value.remove_prefix(6);
    auto dash = value.find('-'), slash = value.find('/');
    // In "0-1023/4096" the dash is at 1 and the slash at 6, giving first 0, last 1023 and total
    // 4096.
    if (dash == std::string_view::npos || slash == std::string_view::npos || dash > slash) return std::nullopt;
    auto first = parse_number(value.substr(0, dash));
    auto last = parse_number(value.substr(dash + 1, slash - dash - 1));
    if (!first || !last || *last < *first) return std::nullopt;
    ContentRange range{*first, *last, std::nullopt};
    // "*" means the server does not know the length, and total stays empty.
    if (auto total = value.substr(slash + 1); total != "*") {
      range.total = parse_number(total);
      if (!range.total) return std::nullopt;
    }
    return range;
  }
  return std::nullopt;
}

// The package file while it is written; removed unless kept.
class PackageFile {
 public:
  explicit PackageFile(const std::string& path_prefix) {
    // mkstemp() writes the chosen name over the six X characters, so it needs a writable,
    // terminated buffer.
    std::vector<char> name(path_prefix.begin(), path_prefix.end());
    for (char c : std::string_view("XXXXXX")) name.push_back(c);
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());  // mode 0600
    if (fd_ >= 0) path_ = name.data();
    else error_ = "cannot create a file next to " + path_prefix + ": " + std::strerror(errno);
  }
  ~PackageFile() {
    if (fd_ >= 0) ::close(fd_);
    // path_ is empty when creation failed, and then there is nothing to delete.
    if (!kept_ && !path_.empty()) ::unlink(path_.c_str());
  }
  PackageFile(const PackageFile&) = delete;
  PackageFile& operator=(const PackageFile&) = delete;

  bool open() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }
  uint64_t size() const { return size_; }

  bool append(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        error_ = "cannot write " + path_ + ": " + std::strerror(errno);
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
      size_ += static_cast<uint64_t>(written);
    }
    return true;
  }
  // Drops what came after `size` (a body that was not part of the package).
  bool truncate(uint64_t size) {
    // ftruncate() does not move the write position; without the seek the next append would leave a
    // gap.
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0 || ::lseek(fd_, static_cast<off_t>(size), SEEK_SET) < 0) {
      error_ = "cannot truncate " + path_ + ": " + std::strerror(errno);
      return false;
    }
    size_ = size;
    return true;
  }
  Result<std::string> keep() {
    const bool flushed = ::fsync(fd_) == 0 && ::close(fd_) == 0;
    fd_ = -1;
    if (!flushed) return Result<std::string>::failure("cannot flush " + path_ + ": " + std::strerror(errno));
    // Set only after the flush and the close succeeded; until then the destructor deletes the
    // file.
    kept_ = true;
    return path_;
  }

 private:
  int fd_ = -1;
  std::string path_;
  std::string error_;
  uint64_t size_ = 0;
  bool kept_ = false;
};

std::string too_large(uint64_t max_bytes) {
  return "the package is larger than the " + std::to_string(max_bytes) + " bytes allowed";
}

}  // namespace

Result<std::string> download_package(http::HttpClient& http, const std::string& url,
                                     const std::vector<http::Header>& headers, const std::string& path_prefix,
                                     const std::function<void(const DownloadEvent&)>& on_event, uint64_t max_bytes,
                                     uint64_t chunk_bytes) {
  auto fail = [](const std::string& why) { return Result<std::string>::failure("downloading the update failed: " + why); };
  PackageFile file(path_prefix);
  if (!file.open()) return fail(file.error());
  std::optional<uint64_t> total;
  bool started = false;
  for (;;) {
    const uint64_t offset = file.size();
    std::string refused;  // why the body was stopped
    http::Request request{.url = url, .headers = headers};
    // Range ends are inclusive: with chunks of 1000 the first request asks for 0-999 and the next
    // for 1000-1999.
    request.headers.push_back(
        {"Range", "bytes=" + std::to_string(offset) + "-" + std::to_string(offset + chunk_bytes - 1)});
    request.on_body = [&](std::string_view bytes) {
      // Checked before writing, so the file never grows past max_bytes, whatever length the server
      // announces.
      if (file.size() + bytes.size() > max_bytes) refused = too_large(max_bytes);
      else if (!file.append(bytes)) refused = file.error();
      return refused.empty();
    };
    auto response = http.send(request);
    // Tested before the response so that the caller gets the reason the body was stopped.
    if (!refused.empty()) return fail(refused);
    if (!response) return fail(response.error().to_string());
    const http::Response& reply = response.value();
    const uint64_t received = file.size() - offset;

    // The server ignored the range. This is accepted only at offset 0, since later the full file
    // would land behind the part already written; such a reply fails at the 206 check.
    if (reply.status == 200 && offset == 0) {  // the whole file at once
      on_event(DownloadStarted{received});
      on_event(DownloadProgress{received});
      break;
    }
    // With 2000 bytes and chunks of 1000, both pieces come back full, so a third request at 2000
    // is needed to find the end. Its error body was appended like any other and is cut off again.
    if (reply.status == 416 && started && !total) {  // an unknown length ended on a range boundary
      if (!file.truncate(offset)) return fail(file.error());
      break;
    }
    if (reply.status != 206) return fail(http::status_error(reply).to_string());

    auto range = content_range(reply);
    // The announced range must start where the file ended and be as long as the body written, or
    // the pieces would not join up.
    if (!range || range->first != offset || range->last - range->first + 1 != received)
      return fail("the server answered another range than asked");
    // A total that appears or disappears between replies counts as a change too.
    if (started && range->total != total) return fail("the package changed size while downloading");
    if (range->total && *range->total > max_bytes) return fail(too_large(max_bytes));
    if (!started) {
      total = range->total;
      on_event(DownloadStarted{total});
      started = true;
    }
    on_event(DownloadProgress{received});
    // With a known total the loop runs until the file reaches it. Otherwise a short piece is the
    // last: 2500 bytes arrive as 1000, 1000 and 500.
    if (total ? file.size() >= *total : received < chunk_bytes) break;
  }
  // Flushed and closed before DownloadFinished is sent, so the listener hears of completion only
  // once the file is kept.
  auto kept = file.keep();
  if (!kept) return fail(kept.error());
  on_event(DownloadFinished{});
  return kept;
}

}  // namespace vorn::update
