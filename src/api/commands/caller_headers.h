#pragma once

#include <vector>

#include "core/http/http_client.h"
#include "core/result.h"

namespace vorn::api {

// The page's headers as they are sent: Host and Authorization (any case) dropped, names
// folded to lower case, every value of a repeated name kept in order. The first invalid
// pair fails with "header name {name}: invalid HTTP header name" or "header value for
// {name}: failed to parse header value", the name as the page gave it.
Result<std::vector<http::Header>> caller_headers(const std::vector<http::Header>& given);

}  // namespace vorn::api
