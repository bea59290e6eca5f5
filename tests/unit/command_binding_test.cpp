/*
 * Tests bind_command, which wraps a typed function as a CommandBody that takes JSON arguments.
 * Each binding lists one reader per parameter: shared_state and app_handle pass in objects from
 * the app, while text, optional_text and record read a named key. The readers run in order and the
 * first failure rejects the call before the function runs. The fixture supplies the state and
 * handle that every call needs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/command_binding.h"
#include "unit/support/fake_token_store.h"
#include "unit/support/quiet_app_handle.h"

namespace vorn {
namespace {

struct Pair {
  std::string left;
  std::string right;
};

// Stands in for a record's own decoder, to show that its error text is carried into the rejection.
Result<Pair> decode_pair(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 2) return Result<Pair>::failure("invalid length, expected struct Pair");
  return Pair{value[0].get<std::string>(), value[1].get<std::string>()};
}

class CommandBinding : public ::testing::Test {
 protected:
  // Builds the call by hand; bytes marks a payload that was sent as raw bytes and so has no named
  // keys.
  Result<CommandValue> call(const CommandBody& body, std::string name, nlohmann::json args, bool bytes = false) {
    return body(state_, app_, CommandCall{std::move(name), std::move(args), bytes, {}});
  }

  AppState state_{"http://api", "http://auth", nullptr, TokenCache(std::make_shared<testing::FakeTokenStore>())};
  testing::QuietAppHandle app_;
  // Counts runs of the bound function, so a test can prove that a rejected call never reached it.
  int runs_ = 0;
};

TEST_F(CommandBinding, ArgumentsAreReadInOrderAndTheFirstFailureRejectsTheCall) {
  // The readers line up with the function's parameters: shared_state fills AppState&, and the two
  // text readers fill email and password.
  const CommandBody login = bind_command(
      [this](AppState&, std::string email, std::string password) {
        ++runs_;
        return Result<bool>(email + ":" + password == "a@b:pw");
      },
      shared_state, text("email"), text("password"));

  struct Case {
    nlohmann::json args;
    bool bytes;
    std::string rejection;
  };
  // The first case lacks both keys but names only email, as that reader comes first. An array
  // gives the same message as a missing key, while a bytes payload has its own.
  const Case cases[] = {
      {nlohmann::json::object(), false,
       "invalid args `email` for command `login`: command login missing required key email"},
      {{{"email", "a@b"}}, false,
       "invalid args `password` for command `login`: command login missing required key password"},
      {{{"email", "a@b"}, {"password", nullptr}}, false,
       "invalid args `password` for command `login`: invalid type: null, expected a string"},
      {{{"email", 5}, {"password", "pw"}}, false,
       "invalid args `email` for command `login`: invalid type: number, expected a string"},
      {nlohmann::json::array({"a@b", "pw"}), false,
       "invalid args `email` for command `login`: command login missing required key email"},
      {nullptr, true,
       "invalid args `email` for command `login`: command login expected a value for key email but the IPC call "
       "used a bytes payload"},
  };
  for (const Case& c : cases) {
    auto result = call(login, "login", c.args, c.bytes);
    ASSERT_FALSE(result.ok()) << c.args;
    EXPECT_EQ(result.error(), c.rejection);
  }
  // Still zero after six rejected calls.
  EXPECT_EQ(runs_, 0);

  // The unknown key "extra" does not reject the call.
  auto result = call(login, "login", {{"email", "a@b"}, {"password", "pw"}, {"extra", 1}});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value(), true);
  EXPECT_EQ(runs_, 1);
}

TEST_F(CommandBinding, OptionalTextReadsMissingAndNullAsNone) {
  const CommandBody notify = bind_command(
      [](AppHandle&, std::string channel, std::optional<std::string> icon) {
        return Result<std::string>(channel + "/" + icon.value_or("none"));
      },
      app_handle, text("channelId"), optional_text("iconDataUri"));

  // Missing and null both become nullopt, but a value of the wrong type, such as 7 below, is still
  // an error.
  EXPECT_EQ(call(notify, "notify", {{"channelId", "c"}}).value(), "c/none");
  EXPECT_EQ(call(notify, "notify", {{"channelId", "c"}, {"iconDataUri", nullptr}}).value(), "c/none");
  EXPECT_EQ(call(notify, "notify", {{"channelId", "c"}, {"iconDataUri", "data:,"}}).value(), "c/data:,");
  EXPECT_EQ(call(notify, "notify", {{"channelId", "c"}, {"iconDataUri", 7}}).error(),
            "invalid args `iconDataUri` for command `notify`: invalid type: number, expected a string");
}

TEST_F(CommandBinding, RecordsAreDecodedByTheirOwnRules) {
  const CommandBody fetch = bind_command(
      [](AppState&, Pair) { return Result<Unit>(Unit{}); }, shared_state, record<Pair>("req", decode_pair));

  EXPECT_EQ(call(fetch, "fetch", {{"req", {"a", "b"}}}).value(), nullptr);  // Unit answers null
  // The decoder's message is appended to the usual prefix. A missing key is reported by the
  // binding itself, as the next check shows.
  EXPECT_EQ(call(fetch, "fetch", {{"req", {"a"}}}).error(),
            "invalid args `req` for command `fetch`: invalid length, expected struct Pair");
  EXPECT_EQ(call(fetch, "fetch", nlohmann::json::object()).error(),
            "invalid args `req` for command `fetch`: command fetch missing required key req");
}

TEST_F(CommandBinding, BodyFailureIsTheErrorStringUnchanged) {
  // An error returned by the function gets no "invalid args" prefix, so callers can match on the
  // exact string.
  const CommandBody failing =
      bind_command([](AppState&) { return Result<bool>::failure("not_authenticated"); }, shared_state);
  EXPECT_EQ(call(failing, "whoami", nlohmann::json::object()).error(), "not_authenticated");
}

}  // namespace
}  // namespace vorn
