#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "core/state/credential_token_store.h"
#include "core/state/token_cache.h"

namespace vorn {
namespace {

std::string unique_service() { return "vorn-test-" + std::to_string(::getpid()); }

TEST(CredentialTokenStore, TokenSurvivesInTheKeyringUntilDeleted) {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) GTEST_SKIP() << "no D-Bus session, so no keyring";
  const std::string service = unique_service();

  ASSERT_TRUE(CredentialTokenStore(service, "kratos_session").set("tok-1").ok());
  ASSERT_TRUE(CredentialTokenStore(service, "kratos_session").set("tok-2").ok());  // replaces

  CredentialTokenStore reopened(service, "kratos_session");  // as after a restart
  auto read = reopened.get();
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value(), "tok-2");
  auto other_account = CredentialTokenStore(service, "other").get();
  ASSERT_TRUE(other_account.ok());
  EXPECT_EQ(other_account.value(), std::nullopt);

  EXPECT_TRUE(reopened.set(std::nullopt).ok());
  auto after_delete = reopened.get();
  ASSERT_TRUE(after_delete.ok());
  EXPECT_EQ(after_delete.value(), std::nullopt);
  EXPECT_TRUE(reopened.set(std::nullopt).ok()) << "deleting nothing succeeds";
}

// Without a reachable Secret Service a write is a failure, never "saved", and a read
// counts as signed out. Runs in a fresh process: D-Bus connections are per process.
TEST(CredentialTokenStore, UnreachableKeyringFailsWritesAndReadsAsSignedOut) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vorn-test-bus", 1);
        auto store = std::make_shared<CredentialTokenStore>(unique_service(), "kratos_session");
        bool write_failed = !store->set("tok").ok();
        bool signed_out = !TokenCache(store).get_token().has_value();
        std::exit(write_failed && signed_out ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vorn
