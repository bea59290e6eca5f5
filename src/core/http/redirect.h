#pragma once

#include <cstdint>
#include <string>

#include "core/http/http_client.h"

namespace vorn::http {

inline constexpr int kMaxRedirects = 10;

// 301, 302, 303, 307 and 308 with a Location are followed; other statuses are answers.
bool is_followed_redirect(uint16_t status);

// True when following `status` to another origin would take the request's credentials
// (Authorization, Cookie, Proxy-Authorization) or its body (307, 308) there: such a redirect
// is refused rather than followed without them, since what the body or the credentials were
// meant for can no longer happen as asked.
bool carries_secrets_across(const Request& request, uint16_t status);

// The request sent to `location` after `status`: 301/302/303 turn any method but GET and
// HEAD into a GET without body or body headers; 307/308 resend as they were.
Request redirected_request(const Request& request, uint16_t status, std::string location);

}  // namespace vorn::http
