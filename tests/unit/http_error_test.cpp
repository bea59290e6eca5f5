/*
 * Fixes the wording of HTTP errors and of the standard reason phrases. The helpers build errors
 * and responses in memory, so no request is sent. The two tests are linked: a status error whose
 * response has no reason text shows the standard phrase for its code.
 */
#include <gtest/gtest.h>

#include "core/http/http_client.h"

namespace vorn::http {
namespace {

// Sets only the kind and the URL, and leaves the other fields at their defaults.
Error error_of(ErrorKind kind, std::string url) {
  Error error;
  error.kind = kind;
  error.url = std::move(url);
  return error;
}

// The URL is the same for each response, so the expected status texts differ only in class, code
// and reason.
Response response(uint16_t status, std::string reason) {
  Response r;
  r.status = status;
  r.reason = std::move(reason);
  r.url = "https://h/p";
  return r;
}

TEST(HttpErrorText, EveryKindReadsAsTheFrontEndExpects) {
  struct Case {
    Error error;
    std::string text;
  };
  // An empty URL drops the "for url" part, and a decode error leaves it out even when a URL is
  // set. Codes 404 and 422 read as client errors, 500 and 599 as server errors. A reason sent by
  // the server is kept as it is, such as "Nope" for 400; an empty one is looked up, so 422 becomes
  // "Unprocessable Entity" and 599 gets the placeholder.
  const Case cases[] = {
      {error_of(ErrorKind::Builder, ""), "builder error"},
      {error_of(ErrorKind::Builder, "ftp://h/p"), "builder error for url (ftp://h/p)"},
      {error_of(ErrorKind::Request, "https://h/p"), "error sending request for url (https://h/p)"},
      {error_of(ErrorKind::Redirect, "https://h/p"), "error following redirect for url (https://h/p)"},
      {error_of(ErrorKind::Body, "https://h/p"), "request or response body error for url (https://h/p)"},
      {error_of(ErrorKind::Decode, "https://h/p"), "error decoding response body"},
      {decode_error(), "error decoding response body"},
      {status_error(response(404, "Not Found")), "HTTP status client error (404 Not Found) for url (https://h/p)"},
      {status_error(response(500, "Internal Server Error")),
       "HTTP status server error (500 Internal Server Error) for url (https://h/p)"},
      {status_error(response(422, "")), "HTTP status client error (422 Unprocessable Entity) for url (https://h/p)"},
      {status_error(response(400, "Nope")), "HTTP status client error (400 Nope) for url (https://h/p)"},
      {status_error(response(599, "")), "HTTP status server error (599 <unknown status code>) for url (https://h/p)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error.to_string(), c.text);
}

TEST(HttpErrorText, StandardReasonPhrases) {
  EXPECT_EQ(standard_reason_phrase(200), "OK");
  EXPECT_EQ(standard_reason_phrase(400), "Bad Request");
  EXPECT_EQ(standard_reason_phrase(401), "Unauthorized");
  EXPECT_EQ(standard_reason_phrase(429), "Too Many Requests");
  EXPECT_EQ(standard_reason_phrase(503), "Service Unavailable");
  // A code without a standard phrase gives the placeholder instead of an empty string.
  EXPECT_EQ(standard_reason_phrase(299), "<unknown status code>");
}

}  // namespace
}  // namespace vorn::http
