#include "core/http/redirect.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/http/ascii.h"

namespace vorn::http {

namespace {

void drop_headers(std::vector<Header>& headers, std::initializer_list<std::string_view> names) {
  std::erase_if(headers, [&](const Header& header) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return equals_ignoring_case(header.name, name); });
  });
}

}  // namespace

bool is_followed_redirect(uint16_t status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

Request redirected_request(const Request& request, uint16_t status, std::string location, bool same_origin) {
  Request next = request;
  next.url = std::move(location);
  if (status == 301 || status == 302 || status == 303) {
    if (next.method != Method::Get && next.method != Method::Head) next.method = Method::Get;
    next.body.reset();
    drop_headers(next.headers, {"content-type", "content-length", "transfer-encoding", "content-encoding"});
  }
  if (!same_origin) {
    drop_headers(next.headers, {"authorization", "cookie", "cookie2", "proxy-authorization", "www-authenticate"});
  }
  return next;
}

}  // namespace vorn::http
