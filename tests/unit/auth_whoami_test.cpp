/*
 * Tests how a session reply is reduced to the identity id, an active flag and an email-verified
 * flag. Only the id is required; a missing or oddly typed flag source reads as false instead of
 * failing.
 */
#include "auth/commands/whoami.h"

#include <gtest/gtest.h>

namespace vorn::auth {
namespace {

using nlohmann::json;

TEST(AuthWhoAmI, ReadsTheSessionReply) {
  struct Case {
    const char* session;
    bool active;
    bool email_verified;
  };
  // Only the JSON value true sets active; "true" and 1 do not. Just the first address counts, and
  // it is verified if verified is true, status is "completed" or verified_at is not null, even
  // when that is an empty string.
  const Case cases[] = {
      {R"({"active":true,"identity":{"id":"i","verifiable_addresses":[{"verified":true}]}})", true, true},
      {R"({"active":"true","identity":{"id":"i","verifiable_addresses":[{"verified":false,"status":"completed"}]}})",
       false, true},
      {R"({"identity":{"id":"i","verifiable_addresses":[{"verified_at":""}]}})", false, true},
      {R"({"identity":{"id":"i","verifiable_addresses":[{"verified_at":null,"status":"pending"}]}})", false, false},
      {R"({"identity":{"id":"i","verifiable_addresses":[{"verified":false},{"verified":true}]}})", false, false},
      {R"({"active":1,"identity":{"id":"i","verifiable_addresses":[]}})", false, false},
      {R"({"active":true,"identity":{"id":"i","verifiable_addresses":{"verified":true}}})", true, false},
      {R"({"active":true,"identity":{"id":"i"}})", true, false},
  };
  for (const auto& c : cases) {
    auto who = who_am_i_from_session(json::parse(c.session));
    ASSERT_TRUE(who) << c.session;
    EXPECT_EQ(who.value(), (WhoAmI{"i", c.active, c.email_verified})) << c.session;
  }
}

TEST(AuthWhoAmI, NeedsATextIdentityId) {
  // An id of the wrong type, a null identity and a reply that is not an object all give the same
  // error.
  for (const char* session : {R"({"active":true})", R"({"identity":{"id":7}})", R"({"identity":null})", "[]"}) {
    auto who = who_am_i_from_session(json::parse(session));
    ASSERT_FALSE(who) << session;
    EXPECT_EQ(who.error(), "missing identity.id");
  }
}

TEST(AuthWhoAmI, IsSentWithItsThreeMembers) {
  // ordered_json keeps insertion order, so this also fixes the order of the members.
  EXPECT_EQ(nlohmann::ordered_json(WhoAmI{"i", true, false}).dump(),
            R"({"identity_id":"i","active":true,"email_verified":false})");
}

}  // namespace
}  // namespace vorn::auth
