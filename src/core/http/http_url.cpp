/*
 * Splits an absolute URL into scheme, host and port through libcurl's URL API and compares the
 * results by origin. parse_url() lowers the scheme's case and fills in a default port, which lets
 * same_origin() compare those two by plain equality.
 */
#include "core/http/http_url.h"

#include <curl/curl.h>

#include <memory>

#include "core/http/ascii.h"

namespace vorn::http {

namespace {

std::optional<std::string> url_part(CURLU* url, CURLUPart part, unsigned flags) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK || text == nullptr) return std::nullopt;
  std::string copy(text);
  // libcurl allocated this text, so it has to go back through curl_free() once copied.
  curl_free(text);
  return copy;
}

}  // namespace

std::optional<UrlParts> parse_url(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
  // The flag lets schemes libcurl cannot transfer parse as well, so success here does not mean
  // http or https; is_http_scheme() tells.
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  auto scheme = url_part(handle.get(), CURLUPART_SCHEME, 0);
  auto host = url_part(handle.get(), CURLUPART_HOST, 0);
  if (!scheme || !host) return std::nullopt;
  auto port = url_part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  return UrlParts{ascii_lower(*scheme), *host, port.value_or("")};
}

bool is_http_scheme(const UrlParts& url) { return url.scheme == "http" || url.scheme == "https"; }

bool same_origin(const UrlParts& a, const UrlParts& b) {
  return a.scheme == b.scheme && equals_ignoring_case(a.host, b.host) && a.port == b.port;
}

}  // namespace vorn::http
