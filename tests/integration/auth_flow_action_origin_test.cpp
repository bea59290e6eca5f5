/*
 * Checks that flow submissions, with the codes, passwords and tokens they carry, stay at the
 * identity server's origin. The action address can come from the page, from the server's own flow
 * reply or from a redirect, and there is one test for each way. The tests look at the error, at
 * the stored token, which must not change, and at the listeners' logs, which show whether anything
 * was sent.
 */
#include <gtest/gtest.h>

#include "integration/support/local_service.h"

namespace vorn::testing {
namespace {

constexpr const char* kHeldToken = "held-token";

// local-service's API listener stands in for a foreign host: it logs whatever reaches it.
class AuthFlowActionOrigin : public LocalServiceTest {
 protected:
  std::string port_of(const std::string& url) { return url.substr(url.rfind(':') + 1); }
};

TEST_F(AuthFlowActionOrigin, ActionsFromThePageGoOnlyToTheIdentityServer) {
  const std::string auth_port = port_of(auth_url_);
  // The entries miss the origin in different parts: port, host name, scheme, or no origin at all.
  // In the third, the text before the @ is only user information, and the real host and port
  // follow it.
  const std::vector<std::string> foreign = {
      api_url_ + "/self-service/recovery?flow=f",
      "http://localhost:" + auth_port + "/self-service/recovery?flow=f",  // same listener, other host name
      "http://127.0.0.1:" + auth_port + "@127.0.0.1:" + port_of(api_url_) + "/self-service/recovery?flow=f",
      "https://127.0.0.1:" + auth_port + "/self-service/recovery?flow=f",
      "/self-service/recovery?flow=f",
  };
  for (const auto& action : foreign) {
    SCOPED_TRACE(action);
    // settings_set_password needs a session; without a token it would stop at not_authenticated
    // before the action is looked at.
    hold_token(kHeldToken);
    for (const char* command : {"verify_email", "recovery_submit_code"}) {
      auto outcome = invoke(command, {{"flowAction", action}, {"code", "123456"}});
      ASSERT_FALSE(outcome) << command;
      EXPECT_EQ(outcome.error(), "invalid_flow_action") << command;
    }
    auto password = invoke("settings_set_password", {{"flowAction", action}, {"password", "new-secret-9"}});
    ASSERT_FALSE(password);
    EXPECT_EQ(password.error(), "invalid_flow_action");
    EXPECT_EQ(stored_token(), kHeldToken);
  }
  // No filter here: neither listener may have logged a request.
  EXPECT_TRUE(requests().empty()) << requests().dump();
}

TEST_F(AuthFlowActionOrigin, ActionsFromAnIdentityServerReplyGoOnlyToItsOrigin) {
  // A flow whose action points elsewhere: the submission, its secrets and any token it would
  // bring back never happen.
  for (const char* kind : {"login", "settings", "registration"}) {
    add_fault({{"method", "GET"}, {"path", std::string("/self-service/") + kind + "/api"}, {"status", 200},
               {"body", json{{"id", "f"}, {"ui", {{"action", api_url_ + "/self-service/" + kind + "?flow=f"}}}}.dump()}});
  }
  auto login = invoke("login", {{"email", "alice@vorn.example"}, {"password", "demo-password-1"}});
  ASSERT_FALSE(login);
  EXPECT_EQ(login.error(), "invalid_flow_action");
  auto registered = invoke("register", {{"args", json::array({"x@vorn.example", "X", "2000-01-02", "pw-secret-1"})}});
  ASSERT_FALSE(registered);
  EXPECT_EQ(registered.error(), "invalid_flow_action");
  EXPECT_EQ(stored_token(), std::nullopt);

  // Held only now, because the login and registration above must be seen to leave no token behind.
  hold_token(kHeldToken);
  auto change = invoke("change_password", {{"password", "new-secret-9"}});
  ASSERT_FALSE(change);
  EXPECT_EQ(change.error(), "invalid_flow_action");
  EXPECT_EQ(stored_token(), kHeldToken);

  EXPECT_TRUE(requests("listener=api").empty()) << requests("listener=api").dump();
  // The flows were fetched with GET, so a POST here would mean a form had been submitted.
  EXPECT_TRUE(requests("listener=auth&method=POST").empty());
}

TEST_F(AuthFlowActionOrigin, ARedirectOfASubmissionNeverTakesItsSecretsToAnotherOrigin) {
  // The identity server's reply to the form sends it on, body and all, to another host.
  for (int status : {307, 308}) {
    SCOPED_TRACE(status);
    service("POST", "/__test/reset");
    add_fault({{"method", "POST"}, {"path", "/self-service/login"}, {"listener", "auth"}, {"status", status},
               {"headers", json::array({json::array({"Location", api_url_ + "/self-service/login?flow=f"})})}});
    auto login = invoke("login", {{"email", "alice@vorn.example"}, {"password", "demo-password-1"}});
    ASSERT_FALSE(login);
    // The command ends with a 410, not with the 307 or 308 planted above, while the API listener's
    // log stays empty.
    EXPECT_TRUE(login.error().starts_with("HTTP status client error (410 Gone)")) << login.error();
    EXPECT_EQ(stored_token(), std::nullopt);
    EXPECT_TRUE(requests("listener=api").empty()) << requests("listener=api").dump();
  }
}

}  // namespace
}  // namespace vorn::testing
