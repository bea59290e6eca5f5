/*
 * Turns a page's request into an authenticated HTTP exchange. The session token is read first,
 * then the caller's headers are filtered, and only then is the request built and sent through the
 * shared client. A failure at any step returns at once with its text.
 */
#include "api/commands/api_fetch.h"

#include <utility>

#include "api/commands/caller_headers.h"

namespace vorn::api {

// "base//" and "//users?x=1" give "base/users?x=1"; an empty path gives "base/".
std::string api_request_url(std::string_view api_url, std::string_view path) {
  while (api_url.ends_with('/')) api_url.remove_suffix(1);
  while (path.starts_with('/')) path.remove_prefix(1);
  return std::string(api_url) + "/" + std::string(path);
}

Result<Res> api_fetch(AppState& state, const Req& req) {
  // Signed out comes first, even for a malformed request.
  auto token = state.session.get_token();
  if (!token) return Result<Res>::failure("not_authenticated");
  auto headers = caller_headers(req.headers.value_or(std::vector<http::Header>{}));
  if (!headers) return Result<Res>::failure(std::move(headers).error());

  http::Request request{
      .method = req.method,
      .url = api_request_url(state.api_url, req.path),
      .headers = {{"Authorization", "Bearer " + *token}},
      .body = req.body,
      .timeout_ms = req.timeout_ms,
      .sensitive_header_names = {"Authorization"},
  };
  // caller_headers has dropped any Authorization header, so the one set above stays the only one.
  request.headers.insert(request.headers.end(), headers.value().begin(), headers.value().end());

  auto sent = state.http->send(request);
  if (!sent) {
    // Tells a failure while reading the body from one in any other part of the exchange.
    const char* stage = sent.error().kind == http::ErrorKind::Body ? "read body: " : "request failed: ";
    return Result<Res>::failure(stage + sent.error().to_string());
  }
  return res_from_response(sent.value());
}

}  // namespace vorn::api
