/*
 * Runs api_fetch against a local service and compares what the caller gets back with what the
 * service logged. SetUp signs in first, so requests go out under a real session whose token is
 * kept in token_ for the header checks. A test plants canned replies with add_api_fault, sends
 * through fetch and then reads the API listener's log. An HTTP error status such as 404 or 500 is
 * still a successful result; bad arguments, bad headers and a broken connection come back as
 * errors.
 */
#include <gtest/gtest.h>

#include "integration/support/local_service.h"

namespace vorn::testing {
namespace {

class ApiFetch : public LocalServiceTest {
 protected:
  void SetUp() override {
    LocalServiceTest::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be checked here
    // before the login needs the service.
    if (IsSkipped()) return;
    auto signed_in = invoke("login", {{"email", "alice@vorn.example"}, {"password", "demo-password-1"}});
    ASSERT_TRUE(signed_in) << signed_in.error();
    token_ = *stored_token();
  }

  Result<json> fetch(json req) { return invoke("api_fetch", {{"req", std::move(req)}}); }

  void add_api_fault(json fault) {
    // Ties the fault to the API listener, so it cannot catch calls to the identity server.
    fault["listener"] = "api";
    add_fault(std::move(fault));
  }

  std::string token_;
};

TEST_F(ApiFetch, SendsTheCallersRequestWithTheSessionAsBearer) {
  add_api_fault({{"path", "/api/v1/echo"}, {"status", 201}, {"body", "made"}});
  // The slash added to the base and the two that open the path must come out as one: the log has
  // to show /api/v1/echo?x=1.
  state_->api_url = api_url_ + "/";
  // The caller's own Authorization and HOST must not get through, while Content-Type and both
  // X-Trace values must.
  auto res = fetch({{"method", "POST"},
                    {"path", "//api/v1/echo?x=1"},
                    {"headers", json::array({json::array({"Authorization", "Bearer stolen"}), json::array({"HOST", "evil"}),
                                             json::array({"Content-Type", "text/plain"}), json::array({"X-Trace", "1"}),
                                             json::array({"X-Trace", "2"})})},
                    {"body", "{\"b\": 1}"}});
  ASSERT_TRUE(res) << res.error();
  EXPECT_EQ(res.value()["status"], 201);
  EXPECT_EQ(res.value()["body"], "made");

  json sent = requests("listener=api");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["method"], "POST");
  EXPECT_EQ(sent[0]["path"], "/api/v1/echo?x=1");
  EXPECT_EQ(sent[0]["body_text"], "{\"b\": 1}");
  // The pair is the header's value and how often it occurs. A count of 1 shows that the session's
  // token replaced the caller's and was not sent beside it.
  EXPECT_EQ(logged_header(sent[0], "Authorization"), std::make_pair(redacted_credential("Bearer " + token_), 1));
  EXPECT_EQ(logged_header(sent[0], "Host").first, api_url_.substr(std::string("http://").size()));
  EXPECT_EQ(logged_header(sent[0], "Content-Type"), std::make_pair(std::string("text/plain"), 1));
  std::vector<std::string> traces;
  // The repeated header is gathered by hand to check that both values arrive, and in the order
  // given.
  for (const auto& pair : sent[0]["headers"]) {
    if (pair[0] == "x-trace") traces.push_back(pair[1]);
  }
  EXPECT_EQ(traces, (std::vector<std::string>{"1", "2"}));
}

TEST_F(ApiFetch, AnswersEveryStatusWithItsBodyAndHeaders) {
  // The request may also be an array by position: method and path come first, and the other three
  // fields are null here.
  auto me = fetch(json::array({"GET", "/api/users/@me", nullptr, nullptr, nullptr}));
  ASSERT_TRUE(me) << me.error();
  EXPECT_EQ(me.value()["status"], 200);
  EXPECT_EQ(json::parse(me.value()["body"].get<std::string>())["email"], "alice@vorn.example");

  auto missing = fetch({{"method", "GET"}, {"path", "/api/v1/no-such-resource"}});
  ASSERT_TRUE(missing) << missing.error();
  EXPECT_EQ(missing.value()["status"], 404);
  EXPECT_EQ(json::parse(missing.value()["body"].get<std::string>())["code"], 5);

  // "caf\xC3" then "\xFF": a cut sequence and a stray byte, one replacement each.
  add_api_fault({{"path", "/api/v1/odd"},
                 {"status", 500},
                 {"headers", json::array({json::array({"X-Multi", "a"}), json::array({"X-Multi", "b"}),
                                          json::array({"X-Latin", "caf\u00e9"})})},
                 {"body_base64", "Y2Fmw/8="}});
  auto odd = fetch({{"method", "GET"}, {"path", "/api/v1/odd"}});
  ASSERT_TRUE(odd) << odd.error();
  EXPECT_EQ(odd.value()["status"], 500);
  EXPECT_EQ(odd.value()["body"], "caf\uFFFD\uFFFD");
  const json headers = odd.value()["headers"];
  const auto has = [&](const char* name, const char* value) { return std::count(headers.begin(), headers.end(), json::array({name, value})); };
  EXPECT_EQ(has("x-multi", "a"), 1);
  EXPECT_EQ(has("x-multi", "b"), 1);
  // A header value outside ASCII comes back as an empty string, but the header itself is kept.
  EXPECT_EQ(has("x-latin", ""), 1);

  // The method may also be an object with the variant as its key and null as its value.
  auto head = fetch({{"method", {{"HEAD", nullptr}}}, {"path", "/api/users/@me"}});
  ASSERT_TRUE(head) << head.error();
  EXPECT_EQ(head.value()["body"], "");
}

TEST_F(ApiFetch, FailuresBeforeSendingSendNothing) {
  struct Case {
    json req;
    std::string error;
  };
  const Case cases[] = {
      {{{"method", "GET"}, {"path", "/api/users/@me"}, {"headers", json::array({json::array({"X-Bad", "a\nb"})})}},
       "header value for X-Bad: failed to parse header value"},
      {{{"method", "GET"}, {"path", "/api/users/@me"}, {"headers", json::array({json::array({"X Bad", "v"})})}},
       "header name X Bad: invalid HTTP header name"},
      {{{"method", "get"}, {"path", "/api/users/@me"}},
       "invalid args `req` for command `api_fetch`: unknown variant `get`, expected one of `GET`, `POST`, `PUT`, "
       "`PATCH`, `DELETE`, `HEAD`, `OPTIONS`"},
      {{{"method", "GET"}, {"path", "/api/users/@me"}, {"timeout_ms", -1}},
       "invalid args `req` for command `api_fetch`: invalid value: integer `-1`, expected u32"},
  };
  for (const auto& c : cases) {
    auto res = fetch(c.req);
    ASSERT_FALSE(res) << c.req;
    EXPECT_EQ(res.error(), c.error);
  }
  EXPECT_EQ(invoke("api_fetch").error(), "invalid args `req` for command `api_fetch`: command api_fetch missing required key req");
  // The sign-in in SetUp went to the identity server, so this log stays empty if no case was sent.
  EXPECT_TRUE(requests("listener=api").empty());
}

TEST_F(ApiFetch, ATransportFailureIsRequestFailed) {
  // The fault applies every time, so a retry cannot turn the case into a success.
  add_api_fault({{"path", "/api/v1/cut"}, {"action", "close"}, {"times", "all"}});
  auto res = fetch({{"method", "GET"}, {"path", "/api/v1/cut"}, {"timeout_ms", 0}});
  ASSERT_FALSE(res);
  EXPECT_EQ(res.error(), "request failed: error sending request for url (" + api_url_ + "/api/v1/cut)");
}

}  // namespace
}  // namespace vorn::testing
