#pragma once

#include <string>
#include <vector>

#include "core/http/http_client.h"
#include "core/result.h"

namespace vorn::http {

// The header lines given to libcurl for a request, in the request's order. A name that is
// not an HTTP token, or a value holding CR, LF or NUL, would change what goes on the wire:
// such a request fails with a short reason instead. libcurl's own Content-Type and Expect
// are switched off unless the request sets them; its Accept "*/*" stays unless it does.
Result<std::vector<std::string>> curl_header_lines(const std::vector<Header>& headers);

}  // namespace vorn::http
