#include <gtest/gtest.h>

#include <string>

#include "integration/support/local_service.h"

namespace vorn::testing {
namespace {

// Where a real identity server may answer in either of two forms, the client ends the same:
// local-service is switched to each form in turn.
class AuthReplyForms : public LocalServiceTest {
 protected:
  // Back to the seeded state, with the identity server answering in the given forms.
  void reset_with_forms(const json& forms) {
    service("POST", "/__test/reset");
    service("PUT", "/__test/identity/reply-forms", forms);
  }

  // A recovery code mailed to Alice: the flow's action.
  std::string recovery_started() {
    auto action = invoke("recovery_init", {{"email", "alice@vorn.example"}});
    EXPECT_TRUE(action) << action.error();
    return action ? action.value().get<std::string>() : "";
  }

  // Alice's mailed code submitted: the settings flow's action for the new password.
  Result<json> recovered_to_settings() {
    const std::string recovery = recovery_started();
    return invoke("recovery_submit_code", {{"flowAction", recovery}, {"code", latest_code("alice@vorn.example", "recovery")}});
  }
};

TEST_F(AuthReplyForms, AnExpiredFlowIsUnavailableWhetherGoneOrSentToANewOne) {
  for (const char* form : {"gone", "see_other"}) {
    SCOPED_TRACE(form);
    reset_with_forms({{"expired_flow", form}});

    const std::string recovery = recovery_started();
    auto verification = invoke("request_verification_code", {{"email", "carol@vorn.example"}});
    ASSERT_TRUE(verification) << verification.error();
    const std::string recovery_code = latest_code("alice@vorn.example", "recovery");
    const std::string verification_code = latest_code("carol@vorn.example", "verification");
    advance_clock_minutes(61);

    auto recovered = invoke("recovery_submit_code", {{"flowAction", recovery}, {"code", recovery_code}});
    ASSERT_FALSE(recovered);
    EXPECT_EQ(recovered.error(), "recovery_flow_unavailable");
    auto verified = invoke("verify_email", {{"flowAction", verification.value()}, {"code", verification_code}});
    ASSERT_FALSE(verified);
    EXPECT_EQ(verified.error(), "verification_flow_unavailable");
  }
}

TEST_F(AuthReplyForms, AnExpiredSettingsFlowAfterRecoveryIsUnavailableInBothForms) {
  for (const char* form : {"gone", "see_other"}) {
    SCOPED_TRACE(form);
    reset_with_forms({{"expired_flow", form}});
    auto settings = recovered_to_settings();
    ASSERT_TRUE(settings) << settings.error();
    advance_clock_minutes(61);
    auto saved = invoke("settings_set_password", {{"flowAction", settings.value()}, {"password", "a-new-secret-7"}});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), "recovery_flow_unavailable");
  }
}

TEST_F(AuthReplyForms, TheRightRecoveryCodeContinuesToTheNewPasswordInBothForms) {
  for (const char* form : {"continue_with", "browser_location_change"}) {
    SCOPED_TRACE(form);
    reset_with_forms({{"recovery_code", form}});
    auto settings = recovered_to_settings();
    ASSERT_TRUE(settings) << settings.error();
    EXPECT_TRUE(settings.value().get<std::string>().starts_with(auth_url_ + "/self-service/settings?flow="));
    EXPECT_TRUE(stored_token());
    auto saved = invoke("settings_set_password", {{"flowAction", settings.value()}, {"password", "a-new-secret-7"}});
    ASSERT_TRUE(saved) << saved.error();
    ASSERT_TRUE(invoke("login", {{"email", "alice@vorn.example"}, {"password", "a-new-secret-7"}}));
  }
}

}  // namespace
}  // namespace vorn::testing
