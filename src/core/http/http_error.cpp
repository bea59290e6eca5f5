/*
 * Builds the client's error values and their display texts. to_string() starts from a text chosen
 * by the error's kind and appends the URL where one applies, while status_error() and
 * decode_error() fill in the fields those texts read.
 */
#include <string>

#include "core/http/http_client.h"

namespace vorn::http {

namespace {

std::string kind_text(const Error& error) {
  switch (error.kind) {
    case ErrorKind::Builder:
      return "builder error";
    case ErrorKind::Request:
      return "error sending request";
    case ErrorKind::Redirect:
      return "error following redirect";
    case ErrorKind::Status: {
      // The split is at 500 alone: 503 gives the server text, and anything lower, 404 or even 304,
      // the client text.
      const char* side = error.status >= 500 ? "HTTP status server error (" : "HTTP status client error (";
      return side + std::to_string(error.status) + " " + error.reason + ")";
    }
    case ErrorKind::Body:
      return "request or response body error";
    case ErrorKind::Decode:
      return "error decoding response body";
  }
  return "error sending request";
}

}  // namespace

std::string Error::to_string() const {
  std::string text = kind_text(*this);
  // A Decode error leaves the URL out even if one was set; detail is not part of the text for any
  // kind.
  if (!url.empty() && kind != ErrorKind::Decode) text += " for url (" + url + ")";
  return text;
}

Error status_error(const Response& response) {
  Error error;
  error.kind = ErrorKind::Status;
  error.url = response.url;
  error.status = response.status;
  error.reason = response.reason.empty() ? standard_reason_phrase(response.status) : response.reason;
  return error;
}

Error decode_error() {
  Error error;
  error.kind = ErrorKind::Decode;
  return error;
}

}  // namespace vorn::http
