#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/http/http_client.h"
#include "core/result.h"
#include "core/update/update_feed.h"
#include "core/update/updater_settings.h"

namespace vorn::update {

struct CheckOptions {
  std::optional<uint32_t> timeout_ms;  // per feed request
  std::vector<http::Header> headers;   // extra request headers
};

// A release newer than the running program.
struct UpdateOffer {
  std::string current_version;
  Release release;
};

// Reads the feed (each endpoint in turn until one answers) and offers its release when
// it is newer than `current_version`. No offer when the feed answers 204 or announces
// this version or an older one. Blocking: call from a worker thread.
Result<std::optional<UpdateOffer>> check_for_update(http::HttpClient& http, const UpdaterSettings& settings,
                                                    std::string_view current_version, const CheckOptions& options);

}  // namespace vorn::update
