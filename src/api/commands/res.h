#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/http/http_client.h"

namespace vorn::api {

// The answer of api_fetch: the final response, whatever its status.
struct Res {
  uint16_t status = 0;
  std::string body;                   // UTF-8, invalid sequences replaced by U+FFFD
  std::vector<http::Header> headers;  // one pair per value, lower-case names, in order
  bool operator==(const Res&) const = default;
};

// {"status": integer, "body": string, "headers": [[name, value], ...]}
void to_json(nlohmann::ordered_json& json, const Res& res);

// A header value that is not TAB or printable ASCII throughout comes back as "" (the pair
// stays).
Res res_from_response(const http::Response& response);

}  // namespace vorn::api
