/*
 * Asks the configured endpoints in order for a release and compares it with the running version. A
 * transport error, a status outside 2xx or an unreadable feed moves on to the next endpoint. The
 * first usable answer ends the search, even when it brings no offer.
 */
#include "core/update/update_check.h"

namespace vorn::update {

Result<std::optional<UpdateOffer>> check_for_update(http::HttpClient& http, const UpdaterSettings& settings,
                                                    std::string_view current_version, const CheckOptions& options) {
  using Answer = Result<std::optional<UpdateOffer>>;
  auto current = Version::parse(current_version);
  if (!current) return Answer::failure("the running version \"" + std::string(current_version) + "\" is not a semantic version");
  if (settings.endpoints.empty()) return Answer::failure("no update endpoint is configured");

  // Holds the reason of the latest endpoint that failed; earlier reasons are overwritten.
  std::string last_failure;
  for (const std::string& endpoint : settings.endpoints) {
    // The feed names the package and its signature: it must come from the configured origin.
    http::Request request{.url = endpoint,
                          .headers = options.headers,
                          .timeout_ms = options.timeout_ms,
                          .same_origin_redirects_only = true};
    auto response = http.send(request);
    if (!response) {
      last_failure = response.error().to_string();
      continue;
    }
    // Tested before the feed is read, since 204 is a success without a body to parse.
    if (response.value().status == 204) return std::optional<UpdateOffer>();
    if (response.value().status < 200 || response.value().status > 299) {
      last_failure = http::status_error(response.value()).to_string();
      continue;
    }
    auto release = read_feed(response.value().body, platform_target());
    if (!release) {
      last_failure = release.error();
      continue;
    }
    // An older release also ends the check here, without asking later endpoints.
    if (release.value().version <= *current) return std::optional<UpdateOffer>();
    return std::optional<UpdateOffer>(UpdateOffer{std::string(current_version), std::move(release.value())});
  }
  return Answer::failure("the update check failed: " + last_failure);
}

}  // namespace vorn::update
