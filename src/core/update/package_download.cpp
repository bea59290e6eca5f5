#include "core/update/package_download.h"

#include <charconv>
#include <string_view>

namespace vorn::update {
namespace {

// "bytes <first>-<last>/<total or *>"
struct ContentRange {
  uint64_t first = 0;
  uint64_t last = 0;
  std::optional<uint64_t> total;
};

std::optional<uint64_t> parse_number(std::string_view text) {
  uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<ContentRange> content_range(const http::Response& response) {
  for (const auto& header : response.headers) {
    if (header.name != "content-range") continue;
    std::string_view value = header.value;
    if (!value.starts_with("bytes ")) return std::nullopt;
    value.remove_prefix(6);
    auto dash = value.find('-'), slash = value.find('/');
    if (dash == std::string_view::npos || slash == std::string_view::npos || dash > slash) return std::nullopt;
    auto first = parse_number(value.substr(0, dash));
    auto last = parse_number(value.substr(dash + 1, slash - dash - 1));
    if (!first || !last || *last < *first) return std::nullopt;
    ContentRange range{*first, *last, std::nullopt};
    if (auto total = value.substr(slash + 1); total != "*") {
      range.total = parse_number(total);
      if (!range.total) return std::nullopt;
    }
    return range;
  }
  return std::nullopt;
}

}  // namespace

Result<std::string> download_package(http::HttpClient& http, const std::string& url,
                                     const std::vector<http::Header>& headers,
                                     const std::function<void(const DownloadEvent&)>& on_event, uint64_t chunk_bytes) {
  auto fail = [](const std::string& why) { return Result<std::string>::failure("downloading the update failed: " + why); };
  std::string package;
  std::optional<uint64_t> total;
  bool started = false;
  for (;;) {
    const uint64_t offset = package.size();
    http::Request request{.url = url, .headers = headers};
    request.headers.push_back(
        {"Range", "bytes=" + std::to_string(offset) + "-" + std::to_string(offset + chunk_bytes - 1)});
    auto response = http.send(request);
    if (!response) return fail(response.error().to_string());
    const http::Response& reply = response.value();

    if (reply.status == 200 && offset == 0) {  // the whole file at once
      on_event(DownloadStarted{reply.body.size()});
      on_event(DownloadProgress{reply.body.size()});
      on_event(DownloadFinished{});
      return reply.body;
    }
    if (reply.status == 416 && started && !total) break;  // an unknown length ended on a range boundary
    if (reply.status != 206) return fail(http::status_error(reply).to_string());

    auto range = content_range(reply);
    if (!range || range->first != offset || range->last - range->first + 1 != reply.body.size())
      return fail("the server answered another range than asked");
    if (started && range->total != total) return fail("the package changed size while downloading");
    if (!started) {
      total = range->total;
      on_event(DownloadStarted{total});
      started = true;
    }
    package += reply.body;
    on_event(DownloadProgress{reply.body.size()});
    if (total ? package.size() >= *total : reply.body.size() < chunk_bytes) break;
  }
  on_event(DownloadFinished{});
  return package;
}

}  // namespace vorn::update
