/*
 * Decides which statuses redirect, whether following one would hand over secrets, and what request
 * goes out next. No origins are compared here: carries_secrets_across() judges only the request
 * and the status, so its answer matters once the caller knows the origin differs.
 */
#include "core/http/redirect.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/http/ascii.h"

namespace vorn::http {

namespace {

constexpr std::string_view kCredentialHeaders[] = {"authorization", "cookie", "cookie2", "proxy-authorization",
                                                   "www-authenticate"};

bool is_named(const Header& header, std::span<const std::string_view> names) {
  return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return equals_ignoring_case(header.name, name); });
}

void drop_headers(std::vector<Header>& headers, std::initializer_list<std::string_view> names) {
  std::erase_if(headers, [&](const Header& header) { return is_named(header, {names.begin(), names.size()}); });
}

}  // namespace

bool is_followed_redirect(uint16_t status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Credential headers count for any status, a body only where it would be resent. A POST with a
// body and no such header gives false for 302 and true for 307.
bool carries_secrets_across(const Request& request, uint16_t status) {
  const bool keeps_body = (status == 307 || status == 308) && request.body.has_value();
  return keeps_body || std::any_of(request.headers.begin(), request.headers.end(),
                                   [](const Header& header) { return is_named(header, kCredentialHeaders); });
}

Request redirected_request(const Request& request, uint16_t status, std::string location) {
  Request next = request;
  // The location is taken as it stands, not resolved against the old URL; everything else,
  // timeout_ms at its full value included, comes from the copy.
  next.url = std::move(location);
  if (status == 301 || status == 302 || status == 303) {
    if (next.method != Method::Get && next.method != Method::Head) next.method = Method::Get;
    next.body.reset();
    // These describe the body just dropped; left in place they would announce content that is not
    // sent.
    drop_headers(next.headers, {"content-type", "content-length", "transfer-encoding", "content-encoding"});
  }
  return next;
}

}  // namespace vorn::http
