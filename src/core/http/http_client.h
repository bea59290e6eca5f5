#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace vorn::http {

enum class Method { Get, Post, Put, Patch, Delete, Head, Options };

struct Header {
  std::string name;
  std::string value;
  bool operator==(const Header&) const = default;
};

struct Request {
  Method method = Method::Get;
  std::string url;
  std::vector<Header> headers;         // sent in this order, after Accept: */*
  std::optional<std::string> body;     // sent unchanged, no content type added
  // Whole exchange, redirects included: connect to last body byte. It replaces the client's
  // stall limits (StallLimits). None and 0 both leave the exchange to those limits alone.
  std::optional<uint32_t> timeout_ms;
  std::vector<std::string> sensitive_header_names;  // never appear in diagnostics
  // A redirect to another origin (scheme, host, port) fails the request instead of being
  // followed: for answers that must come from the address asked (the update feed). Without
  // it, such a redirect is still refused when the request carries credentials or would
  // carry its body there (307, 308).
  bool same_origin_redirects_only = false;
  // When set, the final response's body is handed here as it arrives instead of being kept
  // in Response::body (which stays empty): for bodies too large to hold. Returning false
  // stops the transfer, which then fails with ErrorKind::Body.
  std::function<bool(std::string_view)> on_body;
};

struct Response {
  uint16_t status = 0;
  std::string reason;  // the server's reason phrase, or the standard one
  std::string url;     // the final URL after redirects
  std::vector<Header> headers;  // names lower-cased, every value as received, in order
  std::string body;             // raw bytes
};

enum class ErrorKind {
  Builder,   // the URL could not be formed
  Request,   // not sent, or no response head (connect, DNS, TLS, timeout, reset)
  Redirect,  // more than 10 redirects, or one the request may not follow
  Status,    // produced by callers through status_error()
  Body,      // reading the body failed after the head arrived
  Decode,    // the body is not the JSON the caller reads
};

// An HTTP client failure; to_string() gives the display texts the front end parses,
// e.g. "error sending request for url (https://h/p)" or
// "HTTP status client error (404 Not Found) for url (https://h/p)".
struct Error {
  ErrorKind kind = ErrorKind::Request;
  std::string url;      // empty when unknown (never for Decode)
  uint16_t status = 0;  // Status only
  std::string reason;   // Status only
  std::string detail;   // libcurl's text, kept for diagnostics only
  std::string to_string() const;
};

Error status_error(const Response& response);
Error decode_error();
std::string standard_reason_phrase(uint16_t status);  // "<unknown status code>" when none

// The one HTTP/1.1 client of the process. Thread-safe: any number of threads may call
// send() at once; connections are pooled and shared between them.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Sends the request and reads the whole response. Redirects are followed (at most 10);
  // any status, 2xx or not, is a response, not an error.
  virtual Result<Response, Error> send(const Request& request) = 0;
};

// How long an exchange without its own timeout may stall before it fails: a service that
// accepts and never answers must not hold a call forever.
struct StallLimits {
  uint32_t connect_ms = 15'000;        // TCP, TLS and proxy handshake of each hop
  uint32_t below_bytes_per_second = 1;  // slower than this ...
  uint32_t for_seconds = 60;            // ... for this long fails the exchange
};

// libcurl over OpenSSL with the compiled-in root set, HTTP/1.1 only, Accept "*/*",
// no User-Agent, no decompression, proxies from the environment, keep-alive 15 s,
// idle connections closed after 90 s. Fails with a readable text.
Result<std::shared_ptr<HttpClient>> build_http_client(StallLimits limits = {});

}  // namespace vorn::http
