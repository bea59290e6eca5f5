#pragma once

#include <optional>
#include <string>

namespace vorn::http {

// The parts of an absolute URL the client decides on: which proxy, which origin.
struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // as written
  std::string port;    // explicit, or the scheme's default
};

// Parsed by libcurl's own URL parser, so what passes here is what libcurl will send.
// None for a text that is not an absolute URL (no scheme, spaces, control bytes).
std::optional<UrlParts> parse_url(const std::string& url);

bool is_http_scheme(const UrlParts& url);

// Same scheme, host (case-insensitive) and port: credentials may follow a redirect.
bool same_origin(const UrlParts& a, const UrlParts& b);

}  // namespace vorn::http
