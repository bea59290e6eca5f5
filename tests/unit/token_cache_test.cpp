#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/state/token_cache.h"
#include "unit/support/fake_token_store.h"

namespace vorn {
namespace {

using testing::FakeTokenStore;

TEST(TokenCache, StoredTokenIsReadOnceThenServedFromTheCache) {
  auto store = std::make_shared<FakeTokenStore>("tok-1");
  TokenCache cache(store);
  EXPECT_EQ(cache.get_token(), "tok-1");
  EXPECT_EQ(cache.get_token(), "tok-1");
  EXPECT_EQ(store->reads(), 1);
}

TEST(TokenCache, AbsenceIsRememberedUntilASignInOrSignOut) {
  auto store = std::make_shared<FakeTokenStore>();
  TokenCache cache(store);
  EXPECT_EQ(cache.get_token(), std::nullopt);
  EXPECT_EQ(cache.get_token(), std::nullopt);
  EXPECT_EQ(store->reads(), 1);

  cache.set_token("tok-4");
  EXPECT_EQ(cache.get_token(), "tok-4");
  cache.set_token(std::nullopt);
  EXPECT_EQ(cache.get_token(), std::nullopt);
  EXPECT_EQ(store->reads(), 1);
}

// A store that cannot be read (a locked keyring) may be readable later.
class FailingOnceStore : public TokenStore {
 public:
  Result<std::optional<std::string>> get() override {
    if (reads_++ == 0) return Result<std::optional<std::string>>::failure("locked");
    return std::optional<std::string>("tok-5");
  }
  Status<> set(const std::optional<std::string>&) override { return success(); }
  int reads_ = 0;
};

TEST(TokenCache, AFailedReadIsNotRemembered) {
  auto store = std::make_shared<FailingOnceStore>();
  TokenCache cache(store);
  EXPECT_EQ(cache.get_token(), std::nullopt);
  EXPECT_EQ(cache.get_token(), "tok-5");
  EXPECT_EQ(cache.get_token(), "tok-5");
  EXPECT_EQ(store->reads_, 2);
}

TEST(TokenCache, SetTokenIsSeenAtOnceAndSaved) {
  auto store = std::make_shared<FakeTokenStore>();
  TokenCache cache(store);
  cache.set_token("tok-2");
  EXPECT_EQ(cache.get_token(), "tok-2");
  EXPECT_EQ(store->stored(), "tok-2");
  EXPECT_EQ(store->reads(), 0);

  cache.set_token(std::nullopt);
  EXPECT_EQ(cache.get_token(), std::nullopt);
  EXPECT_EQ(store->stored(), std::nullopt);
}

TEST(TokenCache, RefusedWriteKeepsTheCacheForThisProcessOnly) {
  auto store = std::make_shared<FakeTokenStore>();
  store->refuse_writes();
  TokenCache cache(store);
  cache.set_token("tok-3");
  EXPECT_EQ(cache.get_token(), "tok-3");

  TokenCache after_restart(store);
  EXPECT_EQ(after_restart.get_token(), std::nullopt);
}

// A store whose read of an old token waits until the test lets it finish.
class BlockingReadStore : public TokenStore {
 public:
  Result<std::optional<std::string>> get() override {
    entered_.set_value();
    release_.get_future().wait();
    return std::optional<std::string>("old");
  }
  Status<> set(const std::optional<std::string>&) override { return success(); }

  std::promise<void> entered_;
  std::promise<void> release_;
};

TEST(TokenCache, FillFromAReadThatStartedBeforeASetDoesNotUndoIt) {
  auto store = std::make_shared<BlockingReadStore>();
  TokenCache cache(store);
  auto entered = store->entered_.get_future();

  std::optional<std::string> slow_read;
  std::thread reader([&] { slow_read = cache.get_token(); });
  entered.wait();              // the reader missed the cache and is inside the store
  cache.set_token("new");      // completes while the read is in flight
  store->release_.set_value();
  reader.join();

  EXPECT_EQ(slow_read, "old");
  EXPECT_EQ(cache.get_token(), "new");
}

}  // namespace
}  // namespace vorn
