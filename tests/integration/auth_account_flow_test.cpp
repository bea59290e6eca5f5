/*
 * Walks one new account through its whole life against the local identity server: registration,
 * e-mail verification, login, recovery, two password changes and logout. The steps form a chain,
 * so their order matters: each works with the token, flow address or password that earlier ones
 * left behind. After a command the test checks its answer, the token now stored and the request
 * the server logged. The logged requests show which submissions carry the session as bearer and
 * which must go without it.
 */
#include <gtest/gtest.h>

#include "integration/support/local_service.h"

namespace vorn::testing {
namespace {

constexpr const char* kEmail = "dana@vorn.example";

class AuthAccountFlow : public LocalServiceTest {
 protected:
  // The last request the identity server received with this method and path.
  json last_request(const std::string& method, const std::string& path) {
    // The path filter leaves out the query, so /self-service/login/api also finds a request made
    // with ?refresh=true. The newest match is at the back.
    json found = requests("listener=auth&method=" + method + "&path=" + path);
    EXPECT_FALSE(found.empty()) << method << " " << path;
    return found.empty() ? json() : found.back();
  }

  void expect_submission(const json& request, const std::string& body, const char* accept,
                         const std::optional<std::string>& bearer) {
    // The body is compared as text, so key order counts. The expected strings list their keys
    // alphabetically, whatever order the command's arguments had.
    EXPECT_EQ(request["body_text"], body);
    EXPECT_EQ(logged_header(request, "Content-Type"), std::make_pair(std::string("application/json"), 1));
    EXPECT_EQ(logged_header(request, "Accept"), std::make_pair(std::string(accept), 1));
    // Without a bearer the header must be missing altogether, which reads as an empty value with a
    // count of 0.
    EXPECT_EQ(logged_header(request, "Authorization"),
              bearer ? std::make_pair(redacted_credential("Bearer " + *bearer), 1) : std::make_pair(std::string(), 0));
  }
};

// Every command's main path, one after the other, as the account screens run them.
TEST_F(AuthAccountFlow, RegisterVerifySignInRecoverChangePasswordAndSignOut) {
  auto registered = invoke("register", {{"args",
                                         {{"email", kEmail},
                                          {"display_name", "Dana"},
                                          {"birthday", "2000-01-02"},
                                          {"password", "first-secret-1"}}}});
  ASSERT_TRUE(registered) << registered.error();
  ASSERT_TRUE(registered.value().is_string());
  EXPECT_TRUE(registered.value().get<std::string>().starts_with(auth_url_ + "/self-service/verification?flow="));
  // Registration already opens a session, before the address is verified. This token is kept to
  // show later that login replaces it.
  const auto registration_token = stored_token();
  ASSERT_TRUE(registration_token);
  expect_submission(last_request("POST", "/self-service/registration"),
                    R"({"method":"password","password":"first-secret-1","traits":{"birthday":"2000-01-02","display_name":"Dana","email":"dana@vorn.example"}})",
                    "application/json", std::nullopt);

  // A token is held by now, yet neither the request for a code nor the code itself may carry it.
  auto action = invoke("request_verification_code", {{"email", kEmail}});
  ASSERT_TRUE(action) << action.error();
  const std::string verification_action = action.value();
  EXPECT_TRUE(verification_action.starts_with(auth_url_ + "/self-service/verification?flow="));
  expect_submission(last_request("POST", "/self-service/verification"), R"({"email":"dana@vorn.example","method":"code"})",
                    "application/json", std::nullopt);
  auto verified = invoke("verify_email", {{"flowAction", verification_action}, {"code", latest_code(kEmail, "verification")}});
  ASSERT_TRUE(verified) << verified.error();
  EXPECT_EQ(verified.value(), true);
  // Both verification steps post to the same path, so the last request is now the one with the
  // code.
  EXPECT_EQ(logged_header(last_request("POST", "/self-service/verification"), "Authorization").second, 0);

  auto signed_in = invoke("login", {{"email", kEmail}, {"password", "first-secret-1"}});
  ASSERT_TRUE(signed_in) << signed_in.error();
  EXPECT_EQ(signed_in.value(), true);
  // The login submission carries no Accept of its own: the client's default stays.
  expect_submission(last_request("POST", "/self-service/login"),
                    R"({"identifier":"dana@vorn.example","method":"password","password":"first-secret-1"})", "*/*",
                    std::nullopt);
  const auto login_token = stored_token();
  ASSERT_TRUE(login_token);
  // Login gives a new session even though one was already held.
  EXPECT_NE(login_token, registration_token);

  auto who = invoke("whoami");
  ASSERT_TRUE(who) << who.error();
  EXPECT_EQ(who.value()["active"], true);
  EXPECT_EQ(who.value()["email_verified"], true);
  EXPECT_TRUE(who.value()["identity_id"].is_string());
  // The session check has to use the token from login, not the older one from registration.
  EXPECT_EQ(logged_header(last_request("GET", "/sessions/whoami"), "Authorization"), std::make_pair(redacted_credential("Bearer " + *login_token), 1));

  auto me = invoke("api_fetch", {{"req", {{"method", "GET"}, {"path", "/api/users/@me"}}}});
  ASSERT_TRUE(me) << me.error();
  EXPECT_EQ(me.value()["status"], 200);
  EXPECT_EQ(json::parse(me.value()["body"].get<std::string>())["email"], kEmail);

  // Recovery starts without a bearer too, although the user is signed in at this point.
  auto recovery_action = invoke("recovery_init", {{"email", kEmail}});
  ASSERT_TRUE(recovery_action) << recovery_action.error();
  expect_submission(last_request("POST", "/self-service/recovery"), R"({"email":"dana@vorn.example","method":"code"})",
                    "application/json", std::nullopt);
  // An accepted code does two things: it swaps the stored token for a recovery session and answers
  // with the settings flow where the new password is set.
  auto settings_url = invoke("recovery_submit_code",
                             {{"flowAction", recovery_action.value()}, {"code", latest_code(kEmail, "recovery")}});
  ASSERT_TRUE(settings_url) << settings_url.error();
  EXPECT_TRUE(settings_url.value().get<std::string>().starts_with(auth_url_ + "/self-service/settings?flow="));
  const auto recovery_token = stored_token();
  ASSERT_TRUE(recovery_token);
  EXPECT_NE(recovery_token, login_token);

  // This works on the flow address just returned and needs the recovery session as its bearer.
  auto reset = invoke("settings_set_password", {{"flowAction", settings_url.value()}, {"password", "second-secret-2"}});
  ASSERT_TRUE(reset) << reset.error();
  expect_submission(last_request("POST", "/self-service/settings"), R"({"method":"password","password":"second-secret-2"})",
                    "application/json", recovery_token);

  // The caller passes only the password; the identifier in the submission below comes from the
  // session's identity.
  auto confirmed = invoke("confirm_current_password", {{"password", "second-secret-2"}});
  ASSERT_TRUE(confirmed) << confirmed.error();
  // refresh=true asks to renew the present session, which is why this login submission carries a
  // bearer when the plain login above does not.
  EXPECT_EQ(last_request("GET", "/self-service/login/api")["path"], "/self-service/login/api?refresh=true");
  expect_submission(last_request("POST", "/self-service/login"),
                    R"({"identifier":"dana@vorn.example","method":"password","password":"second-secret-2"})",
                    "application/json", recovery_token);

  // No flow address is passed here: the command opens its own settings flow, with the bearer, and
  // then submits to it.
  auto changed = invoke("change_password", {{"password", "third-secret-3"}});
  ASSERT_TRUE(changed) << changed.error();
  EXPECT_EQ(logged_header(last_request("GET", "/self-service/settings/api"), "Authorization").second, 1);
  expect_submission(last_request("POST", "/self-service/settings"), R"({"method":"password","password":"third-secret-3"})",
                    "application/json", stored_token());

  // Taken before logout, which clears the stored token; the request body is checked against it
  // below.
  const auto session_token = stored_token();
  auto signed_out = invoke("logout");
  ASSERT_TRUE(signed_out);
  EXPECT_EQ(signed_out.value(), true);
  json logout = last_request("DELETE", "/self-service/logout/api");
  EXPECT_EQ(logout["body_text"], (json{{"session_token", *session_token}}.dump()));
  // Logout names the session in its body and must not send it as a bearer as well.
  EXPECT_EQ(logged_header(logout, "Authorization").second, 0);
  EXPECT_EQ(logged_header(logout, "Accept").first, "application/json");
  EXPECT_EQ(stored_token(), std::nullopt);
  // With the token gone, whoami fails with a fixed text instead of an HTTP error.
  EXPECT_EQ(invoke("whoami").error(), "not_authenticated");

  // The password from the settings flow is the one that counts now.
  EXPECT_FALSE(invoke("login", {{"email", kEmail}, {"password", "second-secret-2"}}));
  EXPECT_TRUE(invoke("login", {{"email", kEmail}, {"password", "third-secret-3"}}));
}

}  // namespace
}  // namespace vorn::testing
