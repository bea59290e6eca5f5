#include "auth/flow/identity_origin.h"

#include <string>

#include "core/http/http_url.h"

namespace vorn::auth {

bool on_identity_server(std::string_view url, std::string_view auth_url) {
  // The same parser as the one that sends, so what is checked is what would be reached.
  const auto target = http::parse_url(std::string(url));
  const auto identity = http::parse_url(std::string(auth_url));
  return target && identity && http::is_http_scheme(*target) && target->scheme == identity->scheme &&
         http::same_origin(*target, *identity);
}

}  // namespace vorn::auth
