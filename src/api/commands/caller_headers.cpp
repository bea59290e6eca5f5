#include "api/commands/caller_headers.h"

#include <algorithm>

#include "core/http/ascii.h"

namespace vorn::api {

namespace {

// TAB, and every byte from 0x20 up but DEL; bytes from 0x80 up pass.
bool is_field_value(const std::string& value) {
  return std::all_of(value.begin(), value.end(), [](unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7F); });
}

}  // namespace

Result<std::vector<http::Header>> caller_headers(const std::vector<http::Header>& given) {
  using Headers = Result<std::vector<http::Header>>;
  std::vector<http::Header> headers;
  for (const auto& [name, value] : given) {
    // The proxy alone decides where the request goes and whose session it carries.
    if (http::equals_ignoring_case(name, "host") || http::equals_ignoring_case(name, "authorization")) continue;
    if (!http::is_header_token(name)) return Headers::failure("header name " + name + ": invalid HTTP header name");
    if (!is_field_value(value)) return Headers::failure("header value for " + name + ": failed to parse header value");
    headers.push_back({http::ascii_lower(name), value});
  }
  return headers;
}

}  // namespace vorn::api
