/*
 * Pins down how an API call becomes an HTTP request and how a failed exchange is reported. The
 * first two tests call the URL and header helpers directly. The last one runs api_fetch with a
 * recording client in place of the network, then checks both the returned error text and the
 * request that client was given. Header lists are compared in order, so a reordering fails just as
 * a wrong value does.
 */
#include <gtest/gtest.h>

#include "api/commands/api_fetch.h"
#include "api/commands/caller_headers.h"
#include "unit/support/fake_token_store.h"

namespace vorn::api {
namespace {

TEST(ApiFetchRequest, JoinsBaseAndPathWithOneSlash) {
  // Slashes on both sides of the seam collapse into one, while the slash that ends the query
  // stays. An empty path still yields the root "/".
  EXPECT_EQ(api_request_url("http://h:1/", "//api/users/@me?x=/"), "http://h:1/api/users/@me?x=/");
  EXPECT_EQ(api_request_url("http://h:1/base//", "api"), "http://h:1/base/api");
  EXPECT_EQ(api_request_url("http://h:1", ""), "http://h:1/");
}

TEST(ApiFetchRequest, CallerHeadersAreCheckedAndFolded) {
  // Authorization and Host are dropped whatever their case, other names are lowercased, and
  // repeated names keep their order. "hostname" stays because the whole name is matched, not a
  // prefix.
  auto headers = caller_headers({{"Authorization", "Bearer stolen"}, {"HOST", "evil"}, {"X-Trace", "1"},
                                 {"x-trace", "2"}, {"Accept", "\xD0\x98\t ok"}, {"hostname", "kept"}});
  ASSERT_TRUE(headers) << headers.error();
  EXPECT_EQ(headers.value(), (std::vector<http::Header>{
                                 {"x-trace", "1"}, {"x-trace", "2"}, {"accept", "\xD0\x98\t ok"}, {"hostname", "kept"}}));

  struct Case {
    http::Header header;
    const char* error;
  };
  const Case cases[] = {
      {{"X Bad", "v"}, "header name X Bad: invalid HTTP header name"},
      {{"", "v"}, "header name : invalid HTTP header name"},
      {{"X-Ok", "a\nb"}, "header value for X-Ok: failed to parse header value"},
      {{"X-Ok", "a\x7F"}, "header value for X-Ok: failed to parse header value"},
      {{"X-Ok", std::string("a\0", 2)}, "header value for X-Ok: failed to parse header value"},
  };
  for (const auto& c : cases) {
    // A valid header goes first, so one bad entry must reject the whole list rather than be
    // skipped.
    auto checked = caller_headers({{"X-First", "fine"}, c.header});
    ASSERT_FALSE(checked) << c.error;
    EXPECT_EQ(checked.error(), c.error);
  }
}

// The edge of the exchange: what api_fetch hands the HTTP client, and the client's failure.
class OneAnswerClient : public http::HttpClient {
 public:
  explicit OneAnswerClient(http::Error error) : answer_(Result<http::Response, http::Error>::failure(std::move(error))) {}
  Result<http::Response, http::Error> send(const http::Request& request) override {
    // Recorded before answering, so the request can be inspected even though the answer is a
    // failure.
    sent.push_back(request);
    return answer_;
  }
  std::vector<http::Request> sent;

 private:
  Result<http::Response, http::Error> answer_;
};

TEST(ApiFetchRequest, ExchangeFailuresNameTheirStage) {
  // The prefix depends on the error kind: a Body failure reads "read body", the other two "request
  // failed".
  const std::pair<http::ErrorKind, const char*> stages[] = {
      {http::ErrorKind::Request, "request failed: error sending request for url (http://api.test/x)"},
      {http::ErrorKind::Redirect, "request failed: error following redirect for url (http://api.test/x)"},
      {http::ErrorKind::Body, "read body: request or response body error for url (http://api.test/x)"},
  };
  for (const auto& [kind, text] : stages) {
    auto client = std::make_shared<OneAnswerClient>(http::Error{.kind = kind, .url = "http://api.test/x"});
    AppState state{"http://api.test", "http://auth.test", client,
                   TokenCache(std::make_shared<testing::FakeTokenStore>("t"))};
    auto res = api_fetch(state, Req{.method = HttpMethod::Put, .path = "x", .headers = {{{"X-A", "1"}}}, .timeout_ms = 0});
    ASSERT_FALSE(res);
    EXPECT_EQ(res.error(), text);

    ASSERT_EQ(client->sent.size(), 1u);
    const http::Request& sent = client->sent[0];
    EXPECT_EQ(sent.method, http::Method::Put);
    EXPECT_EQ(sent.headers, (std::vector<http::Header>{{"Authorization", "Bearer t"}, {"x-a", "1"}}));
    EXPECT_EQ(sent.sensitive_header_names, std::vector<std::string>{"Authorization"});
    // A timeout of 0 reaches the client as 0 and is not taken for an absent one.
    EXPECT_EQ(sent.timeout_ms, 0u);
    EXPECT_EQ(sent.body, std::nullopt);
  }
}

}  // namespace
}  // namespace vorn::api
