#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/http/http_client.h"
#include "core/result.h"

namespace vorn::update {

struct DownloadStarted {
  std::optional<uint64_t> content_length;
};
struct DownloadProgress {
  uint64_t chunk_length;  // bytes received since the previous event
};
struct DownloadFinished {};
using DownloadEvent = std::variant<DownloadStarted, DownloadProgress, DownloadFinished>;

// No package is larger, whatever the server says.
inline constexpr uint64_t kMaxPackageBytes = uint64_t{512} << 20;

// Downloads the package into a new file "<path_prefix>XXXXXX" (mode 0600) in ranges of
// `chunk_bytes`, reporting Started, Progress (once per range) and Finished; gives the
// file's path. A server that ignores ranges answers the whole file at once, which is one
// Progress. The bytes go to the file as they arrive, and the download stops as soon as the
// package is known to exceed `max_bytes`. On failure the file is removed. Blocking: call
// from a worker thread.
Result<std::string> download_package(http::HttpClient& http, const std::string& url,
                                     const std::vector<http::Header>& headers, const std::string& path_prefix,
                                     const std::function<void(const DownloadEvent&)>& on_event,
                                     uint64_t max_bytes = kMaxPackageBytes, uint64_t chunk_bytes = 1 << 20);

}  // namespace vorn::update
