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

// Downloads the package in ranges of `chunk_bytes`, reporting Started, Progress (once per
// range) and Finished. A server that ignores ranges answers the whole file at once, which
// is one Progress. Blocking: call from a worker thread.
Result<std::string> download_package(http::HttpClient& http, const std::string& url,
                                     const std::vector<http::Header>& headers,
                                     const std::function<void(const DownloadEvent&)>& on_event,
                                     uint64_t chunk_bytes = 1 << 20);

}  // namespace vorn::update
