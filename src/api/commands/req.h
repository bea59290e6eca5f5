#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/http/http_client.h"
#include "core/result.h"

namespace vorn::api {

// GET, POST, PUT, PATCH, DELETE, HEAD, OPTIONS: each is the HTTP method of that name.
using HttpMethod = http::Method;

// JSON form: the exact upper-case name, or an object with the name as its single key and
// null as its value.
Result<HttpMethod> decode_http_method(const nlohmann::json& value);

// The page's description of one request to the service REST API.
struct Req {
  HttpMethod method = HttpMethod::Get;
  std::string path;  // below the API base URL, query included
  std::optional<std::vector<http::Header>> headers;  // in the caller's order
  std::optional<std::string> body;                   // sent unchanged
  // The whole exchange, connect to last body byte. 0 means no timeout of its own, as
  // absent does: the HTTP client reads 0 that way.
  std::optional<uint32_t> timeout_ms;
};

// From an object by key (null counts as absent for the optional fields) or from an array
// of exactly five values in field order.
Result<Req> decode_req(const nlohmann::json& value);

}  // namespace vorn::api
