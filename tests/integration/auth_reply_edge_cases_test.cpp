/*
 * Feeds the account commands unusual replies from the identity server and pins down the exact
 * error, answer and stored token that result. Two tests run tables of cases: each case resets the
 * service, sets the starting token, plants its faults and invokes one command. Texts in the tables
 * may hold {auth}, which expand replaces with the server's address, known only at run time. The
 * other two tests cover commands called without a session, and refusals the local server produces
 * by itself as codes fail, flows expire and sessions age.
 */
#include <gtest/gtest.h>

#include <vector>

#include "integration/support/local_service.h"

namespace vorn::testing {
namespace {

constexpr const char* kHeldToken = "held-token";

// A canned reply of the identity server; "{auth}" in texts stands for its base URL.
json reply(const char* method, const char* path, int status, std::string body = "") {
  // An empty body is still planted as a body; it is how the cases give a reply with a status and
  // nothing to parse.
  return {{"method", method}, {"path", path}, {"status", status}, {"body", std::move(body)}};
}

// A flow creation answered with a flow whose action is {auth}/self-service/<kind>?flow=f.
json fixed_flow(const std::string& kind) {
  // For login this answers GET /self-service/login/api with the action
  // {auth}/self-service/login?flow=f. The placeholder has to go through expand before the fault is
  // planted, or the action would not be at the server's origin.
  return reply("GET", ("/self-service/" + kind + "/api").c_str(), 200,
               R"({"id":"f","ui":{"action":"{auth}/self-service/)" + kind + R"(?flow=f"}})");
}

// Adds the placeholder handling the case tables depend on.
class AuthReplyEdgeCases : public LocalServiceTest {
 protected:
  // Walks arrays and objects down to their strings and replaces the placeholder there. Object keys
  // stay as they are, and numbers, booleans and null come back unchanged.
  json expand(json value) {
    if (value.is_string()) {
      std::string text = value;
      // The 6 is the length of "{auth}". The search goes on from where the address was put in, so
      // the address must not contain the placeholder itself, or the loop would not end.
      for (auto at = text.find("{auth}"); at != std::string::npos; at = text.find("{auth}", at)) {
        text.replace(at, 6, auth_url_);
      }
      return text;
    }
    if (value.is_structured()) {
      for (auto& item : value) item = expand(item);
    }
    return value;
  }
  // The explicit json picks the other overload; passing the string on as it is would make this
  // function call itself.
  std::string expand(const std::string& text) { return expand(json(text)).get<std::string>(); }
};

// One failing call. args, faults and error may hold {auth}; signed_in decides whether a token is
// held before the call, and the same state is expected after it.
struct Refusal {
  const char* name;
  bool signed_in;
  const char* command;
  json args;
  // Planted before the call. An empty list leaves the local server to answer by itself, as for the
  // wrong password.
  std::vector<json> faults;
  std::string error;
};

// Failures of every kind; none of them changes the held token.
TEST_F(AuthReplyEdgeCases, FailuresReportOneStringAndKeepTheToken) {
  // Login fetches a flow and then submits to it, so most login cases plant two replies: fixed_flow
  // for the GET and the one under test for the POST.
  const json login = {{"email", "alice@vorn.example"}, {"password", "demo-password-1"}};
  // These commands get their action as an argument and fetch no flow, so their cases plant only
  // the reply to the POST. The action must be at the server's origin, or the call would end in
  // invalid_flow_action.
  const json verify = {{"flowAction", "{auth}/self-service/verification?flow=f"}, {"code", "123456"}};
  const json recover = {{"flowAction", "{auth}/self-service/recovery?flow=f"}, {"code", "123456"}};
  const json set_password = {{"flowAction", "{auth}/self-service/settings?flow=f"}, {"password", "new-secret-9"}};
  // Shared by change_password, which opens a settings flow first, and confirm_current_password,
  // which reads the session first.
  const json password = {{"password", "new-secret-9"}};
  const json args = {{"email", "x@vorn.example"}, {"display_name", "X"}, {"birthday", "2000-01-02"}, {"password", "pw-secret-1"}};
  // Messages of the form come before those of its fields, blank ones are dropped and the rest are
  // joined with "; ": "A", " " and "B" give "A; B". A login reply with only blank messages gives
  // an empty error, while one without a usable body gives validation_error. The same status means
  // different things by command: 403 is recovery_flow_unavailable for a new password,
  // session_refresh_required for a change and an unexpected status for verification. The state is
  // matched by case, so "Success" is a failure.
  const std::vector<Refusal> cases = {
      {"400 with an empty body", false, "login", login,
       {fixed_flow("login"), reply("POST", "/self-service/login", 400)}, "validation_error"},
      {"400 that is not JSON", false, "login", login,
       {fixed_flow("login"), reply("POST", "/self-service/login", 400, "<html>")}, "validation_error"},
      {"400 with form and field messages", false, "login", login,
       {fixed_flow("login"),
        reply("POST", "/self-service/login", 400,
              R"({"ui":{"messages":[{"text":"A"}],"nodes":[{"messages":[{"text":" "}]},{"messages":[{"text":"B"}]}]}})")},
       "A; B"},
      {"400 whose messages are all blank", false, "login", login,
       {fixed_flow("login"), reply("POST", "/self-service/login", 400, R"({"ui":{"messages":[{"text":" "}]}})")}, ""},
      {"wrong password, the server's own text", false, "login", {{"email", "alice@vorn.example"}, {"password", "wrong-password"}},
       {},
       "The provided credentials are invalid, check for spelling mistakes in your password or username, email "
       "address, or phone number."},
      {"422 on a submission", false, "login", login,
       {fixed_flow("login"), reply("POST", "/self-service/login", 422)},
       "HTTP status client error (422 Unprocessable Entity) for url ({auth}/self-service/login?flow=f)"},
      {"503 with the server's own reason", false, "login", login,
       {fixed_flow("login"), {{"method", "POST"}, {"path", "/self-service/login"}, {"status", 503}, {"reason", "Down"}}},
       "HTTP status server error (503 Down) for url ({auth}/self-service/login?flow=f)"},
      {"2xx that is not JSON", false, "login", login,
       {fixed_flow("login"), reply("POST", "/self-service/login", 200, "ok")}, "error decoding response body"},
      {"login without session_token", false, "login", login,
       {fixed_flow("login"), reply("POST", "/self-service/login", 200, R"({"session_token":null})")},
       "Login ok but no session_token (unexpected for API flow)"},
      {"flow creation answered 400", false, "login", login, {reply("GET", "/self-service/login/api", 400, R"({"ui":{"messages":[{"text":"A"}]}})")},
       "HTTP status client error (400 Bad Request) for url ({auth}/self-service/login/api)"},
      {"flow creation without an action", false, "login", login,
       {reply("GET", "/self-service/login/api", 200, R"({"id":"f","ui":{}})")}, "error decoding response body"},
      {"flow creation cut off", false, "login", login, {{{"path", "/self-service/login/api"}, {"action", "close"}, {"times", "all"}}},
       "error sending request for url ({auth}/self-service/login/api)"},
      {"registration without session_token", true, "register", {{"args", args}},
       {reply("POST", "/self-service/registration", 200, R"({"identity":{"id":"i"}})")},
       "Registered, but no session_token. Enable registration.after.password.hooks=session"},
      {"verification 410", false, "verify_email", verify,
       {reply("POST", "/self-service/verification", 410, "{}")}, "verification_flow_unavailable"},
      {"verification 403", false, "verify_email", verify,
       {reply("POST", "/self-service/verification", 403)}, "Unexpected verification status: 403 Forbidden"},
      {"verification 2xx not JSON", false, "verify_email", verify,
       {reply("POST", "/self-service/verification", 200, "ok")}, "Unexpected response from verification service"},
      {"verification 2xx without messages", false, "verify_email", verify,
       {reply("POST", "/self-service/verification", 200, R"({"state":"sent_email","ui":{"messages":[]}})")},
       "Неверный код подтверждения"},
      {"verification 2xx with info then error", false, "verify_email", verify,
       {reply("POST", "/self-service/verification", 200,
              R"({"state":"sent_email","ui":{"messages":[{"type":"info","text":"A"},{"type":"error","text":"B"}]}})")},
       "B"},
      {"recovery start answered 422", false, "recovery_init", {{"email", "alice@vorn.example"}},
       {fixed_flow("recovery"), reply("POST", "/self-service/recovery", 422)},
       "HTTP status client error (422 Unprocessable Entity) for url ({auth}/self-service/recovery?flow=f)"},
      {"recovery code 422 naming the reason", false, "recovery_submit_code", recover,
       {reply("POST", "/self-service/recovery", 422, R"({"error":{"id":"X"}})")}, "X"},
      {"recovery code 422 not JSON", false, "recovery_submit_code", recover,
       {reply("POST", "/self-service/recovery", 422, "<html>")}, "browser_location_change_required"},
      {"recovery code 410", false, "recovery_submit_code", recover,
       {reply("POST", "/self-service/recovery", 410)}, "recovery_flow_unavailable"},
      {"recovery code 599", false, "recovery_submit_code", recover,
       {reply("POST", "/self-service/recovery", 599)}, "Unexpected recovery status: 599 <unknown status code>"},
      {"recovery code 2xx not JSON", false, "recovery_submit_code", recover,
       {reply("POST", "/self-service/recovery", 200, "ok")}, "Unexpected response from recovery service"},
      {"recovery code 2xx with continue_with as an object", false, "recovery_submit_code", recover,
       {reply("POST", "/self-service/recovery", 200,
              R"({"continue_with":{"action":"set_ory_session_token","ory_session_token":"t"}})")},
       "Неверный код восстановления"},
      {"new password 403", true, "settings_set_password", set_password,
       {reply("POST", "/self-service/settings", 403)}, "recovery_flow_unavailable"},
      {"new password 410", true, "settings_set_password", set_password,
       {reply("POST", "/self-service/settings", 410)}, "recovery_flow_unavailable"},
      {"new password 401", true, "settings_set_password", set_password,
       {reply("POST", "/self-service/settings", 401)}, "Unexpected settings status: 401 Unauthorized"},
      {"new password state Success", true, "settings_set_password", set_password,
       {reply("POST", "/self-service/settings", 200, R"({"state":"Success"})")}, "Не удалось изменить пароль"},
      {"change 403", true, "change_password", password,
       {fixed_flow("settings"), reply("POST", "/self-service/settings", 403)}, "session_refresh_required"},
      {"change 422", true, "change_password", password,
       {fixed_flow("settings"), reply("POST", "/self-service/settings", 422)},
       "Unexpected settings status: 422 Unprocessable Entity"},
      {"change 2xx not success", true, "change_password", password,
       {fixed_flow("settings"),
        reply("POST", "/self-service/settings", 200, R"({"state":"show_form","ui":{"messages":[{"text":"A"},{"text":"B"}]}})")},
       "A; B"},
      {"change 2xx without messages", true, "change_password", password,
       {fixed_flow("settings"), reply("POST", "/self-service/settings", 200, R"({"state":"show_form"})")}, "validation_error"},
      {"change 2xx not JSON", true, "change_password", password,
       {fixed_flow("settings"), reply("POST", "/self-service/settings", 200, "ok")},
       "Unexpected response from settings service"},
      {"session no longer live", true, "whoami", json::object(), {},
       "HTTP status client error (401 Unauthorized) for url ({auth}/sessions/whoami)"},
      {"session read without an e-mail", true, "confirm_current_password", password,
       {reply("GET", "/sessions/whoami", 200, R"({"identity":{"id":"i","traits":{"email":5}}})")},
       "missing identity.traits.email"},
  };
  // The case about a session without an e-mail must stay last: the check after the loop reads the
  // log that this case leaves, and earlier cases do request login flows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the request log as well as the faults, so a case starts without traces of the one
    // before.
    service("POST", "/__test/reset");
    store_->set(std::nullopt);
    // The held token is made up, so the server does not know it. That is what gives the whoami
    // case its 401 without any fault.
    state_->session.set_token(c.signed_in ? std::optional<std::string>(kHeldToken) : std::nullopt);
    for (const auto& fault : c.faults) add_fault(expand(fault));

    auto outcome = invoke(c.command, expand(c.args));
    // A success ends the whole test here. value() is read only when the assertion fails, which is
    // when there is a value.
    ASSERT_FALSE(outcome) << outcome.value();
    EXPECT_EQ(outcome.error(), expand(c.error));
    // Even a 401 for the session leaves the token in place; dropping it is not the failing
    // command's business.
    EXPECT_EQ(stored_token(), c.signed_in ? std::optional<std::string>(kHeldToken) : std::nullopt);
  }
  // The session read without an e-mail stopped before any login flow.
  EXPECT_TRUE(requests("path=/self-service/login/api").empty());
}

TEST_F(AuthReplyEdgeCases, CommandsNeedingASessionSendNothingWithoutOne) {
  // The arguments are otherwise good enough to reach the session check. The exception is api_fetch
  // with its malformed header name: not_authenticated is still expected, so the session is checked
  // before the headers.
  const std::vector<std::pair<const char*, json>> calls = {
      {"whoami", json::object()},
      {"settings_set_password", {{"flowAction", auth_url_ + "/self-service/settings?flow=f"}, {"password", "p"}}},
      {"confirm_current_password", {{"password", "p"}}},
      {"change_password", {{"password", "p"}}},
      {"api_fetch", {{"req", {{"method", "GET"}, {"path", "/api/users/@me"}, {"headers", json::array({json::array({"bad name", "v"})})}}}}},
  };
  for (const auto& [command, args] : calls) {
    auto outcome = invoke(command, args);
    ASSERT_FALSE(outcome) << command;
    EXPECT_EQ(outcome.error(), "not_authenticated") << command;
  }
  // Covers both listeners, since api_fetch would go to the API and the others to the identity
  // server.
  EXPECT_TRUE(requests().empty());
}

// One reply that may carry a token. The answer and the token are checked separately, because a
// command can fail and still keep the token it was given.
struct HandOver {
  const char* name;
  const char* command;
  json faults;
  json value;  // the success value, or null for a failure with `error`
  // Null marks a success. It decides, not value, since a registration can succeed with the answer
  // null.
  const char* error;
  // Empty when no token may be stored, even if the command succeeds.
  std::optional<std::string> token_after;
};

// Replies that hand a session over: what is kept, and what the command answers.
TEST_F(AuthReplyEdgeCases, SessionHandOversKeepOnlyTheFirstUsableToken) {
  // Uses the real address directly, so these arguments do not go through expand; the faults and
  // the expected values do.
  const json recover = {{"flowAction", auth_url_ + "/self-service/recovery?flow=f"}, {"code", "123456"}};
  const json register_args = {
      {"args", {{"email", "x@vorn.example"}, {"display_name", "X"}, {"birthday", "2000-01-02"}, {"password", "pw-secret-1"}}}};
  // The action is given by the caller, so one reply to the POST is enough.
  auto recovery_reply = [](const char* body) { return json::array({reply("POST", "/self-service/recovery", 200, body)}); };
  // Items are found by their action, so their order does not matter: t1 is kept although it comes
  // second. Only the first item of a kind counts: when the first token item is empty, t2 is not
  // used, and when the first verification item has no flow id, "v" is not used and the answer is
  // null. A flow id must be a string: with the number 3 the command fails with message "A", yet t3
  // stays stored. A good id becomes an address, so s1 gives {auth}/self-service/settings?flow=s1.
  const std::vector<HandOver> cases = {
      {"settings item before the token item", "recovery_submit_code",
       recovery_reply(R"({"continue_with":[{"action":"show_settings_ui","flow":{"id":"s1"}},)"
                      R"({"action":"set_ory_session_token","ory_session_token":"t1"}]})"),
       "{auth}/self-service/settings?flow=s1", nullptr, "t1"},
      {"first token item without a token", "recovery_submit_code",
       recovery_reply(R"({"continue_with":[{"action":"set_ory_session_token"},)"
                      R"({"action":"set_ory_session_token","ory_session_token":"t2"},)"
                      R"({"action":"show_settings_ui","flow":{"id":"s2"}}]})"),
       "{auth}/self-service/settings?flow=s2", nullptr, std::nullopt},
      {"settings flow id that is a number", "recovery_submit_code",
       recovery_reply(R"({"continue_with":[{"action":"set_ory_session_token","ory_session_token":"t3"},)"
                      R"({"action":"show_settings_ui","flow":{"id":3}}],"ui":{"messages":[{"type":"info","text":"A"}]}})"),
       nullptr, "A", "t3"},
      {"registration: first verification item without a flow id", "register",
       json::array({reply("POST", "/self-service/registration", 200,
                          R"({"session_token":"t4","continue_with":["x",{"action":"show_verification_ui"},)"
                          R"({"action":"show_verification_ui","flow":{"id":"v"}}]})")}),
       json(), nullptr, "t4"},
      {"registration: verification flow named", "register",
       json::array({reply("POST", "/self-service/registration", 200,
                          R"({"session_token":"t5","continue_with":[{"action":"show_verification_ui","flow":{"id":"v5"}}]})")}),
       "{auth}/self-service/verification?flow=v5", nullptr, "t5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service("POST", "/__test/reset");
    // Starts without a token, so whatever is stored afterwards came from this case's reply.
    state_->session.set_token(std::nullopt);
    for (const auto& fault : c.faults) add_fault(expand(fault));

    // The std::string makes this compare the text; two plain character pointers would be compared
    // by address.
    auto outcome = invoke(c.command, c.command == std::string("register") ? register_args : recover);
    if (c.error) {
      ASSERT_FALSE(outcome) << outcome.value();
      EXPECT_EQ(outcome.error(), c.error);
    } else {
      ASSERT_TRUE(outcome) << outcome.error();
      // expand leaves null as it is, so the registration that answers null can be compared in the
      // same way.
      EXPECT_EQ(outcome.value(), expand(c.value));
    }
    // Checked after failures too, which is what shows that t3 outlives its command's error.
    EXPECT_EQ(stored_token(), c.token_after);
  }
}

// The identity server's own refusals, reached the way users reach them.
TEST_F(AuthReplyEdgeCases, WrongCodesExpiredFlowsAndStaleSessions) {
  auto action = invoke("recovery_init", {{"email", "alice@vorn.example"}});
  ASSERT_TRUE(action) << action.error();
  // A wrong code gives the server's own message and does not use up the flow's action, which is
  // sent again below.
  auto wrong = invoke("recovery_submit_code", {{"flowAction", action.value()}, {"code", "000000"}});
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error(), "The recovery code is invalid or has already been used. Please try again.");
  // Long enough for the recovery flow to expire.
  advance_clock_minutes(61);
  // The code is the right one this time, so the refusal can only come from the age of the flow.
  auto expired = invoke("recovery_submit_code",
                        {{"flowAction", action.value()}, {"code", latest_code("alice@vorn.example", "recovery")}});
  ASSERT_FALSE(expired);
  EXPECT_EQ(expired.error(), "recovery_flow_unavailable");
  EXPECT_EQ(stored_token(), std::nullopt);

  // Started after the clock moved, so this flow is fresh and the refusal below is about the code
  // alone.
  auto verification = invoke("request_verification_code", {{"email", "carol@vorn.example"}});
  ASSERT_TRUE(verification) << verification.error();
  auto wrong_code = invoke("verify_email", {{"flowAction", verification.value()}, {"code", "000000"}});
  ASSERT_FALSE(wrong_code);
  EXPECT_EQ(wrong_code.error(), "The verification code is invalid or has already been used. Please try again.");

  // The session begins after the 61 minutes, so it is only 16 minutes old when the password change
  // is tried.
  ASSERT_TRUE(invoke("login", {{"email", "alice@vorn.example"}, {"password", "demo-password-1"}}));
  advance_clock_minutes(16);
  // The session still exists but is too old for a password change, which calls for a recent login.
  auto stale = invoke("change_password", {{"password", "new-secret-9"}});
  ASSERT_FALSE(stale);
  EXPECT_EQ(stale.error(), "session_refresh_required");
  // Confirming renews the session. The old password still holds because the refused change did
  // nothing, and the same change then goes through.
  ASSERT_TRUE(invoke("confirm_current_password", {{"password", "demo-password-1"}}));
  EXPECT_TRUE(invoke("change_password", {{"password", "new-secret-9"}}));
}

}  // namespace
}  // namespace vorn::testing
