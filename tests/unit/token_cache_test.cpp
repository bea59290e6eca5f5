#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

// A store whose reads are counted and held until the test opens the gate; then each read
// answers the way the test chose.
class GatedStore : public TokenStore {
 public:
  enum class Answer { kToken, kFailure, kThrow };
  explicit GatedStore(Answer answer) : answer_(answer) {}

  Result<std::optional<std::string>> get() override {
    std::unique_lock lock(mutex_);
    ++reads_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
    if (answer_ == Answer::kThrow) throw std::runtime_error("keyring exploded");
    if (answer_ == Answer::kFailure) return Result<std::optional<std::string>>::failure("locked");
    return std::optional<std::string>("tok");
  }
  Status<> set(const std::optional<std::string>&) override { return success(); }

  bool reads_reach(int count, std::chrono::milliseconds within) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, within, [&] { return reads_ >= count; });
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int reads() {
    std::lock_guard lock(mutex_);
    return reads_;
  }

 private:
  const Answer answer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  int reads_ = 0;
};

struct ConcurrentCase {
  const char* name;
  GatedStore::Answer answer;
  const char* each_caller_gets;  // the token, "none", or "throws"
  int reads_after_one_more_call;
};

class TokenCacheConcurrentFirstReads : public ::testing::TestWithParam<ConcurrentCase> {};

// At start-up several commands miss the empty cache at once: they share one keyring read,
// whatever it answers, and a read that gave nothing to remember is made again next time.
TEST_P(TokenCacheConcurrentFirstReads, ShareOneStoreRead) {
  const auto& param = GetParam();
  auto store = std::make_shared<GatedStore>(param.answer);
  TokenCache cache(store);
  constexpr int kCallers = 8;
  std::vector<std::future<std::optional<std::string>>> answers;
  for (int i = 0; i < kCallers; ++i) answers.push_back(std::async(std::launch::async, [&] { return cache.get_token(); }));

  ASSERT_TRUE(store->reads_reach(1, std::chrono::seconds(10)));
  // A caller that went to the store itself would show up while the first read is held.
  EXPECT_FALSE(store->reads_reach(2, std::chrono::milliseconds(200)));
  store->open();
  for (auto& answer : answers) {
    const std::string got = [&] {
      try {
        auto token = answer.get();
        return token ? *token : std::string("none");
      } catch (const std::runtime_error&) {
        return std::string("throws");
      }
    }();
    EXPECT_EQ(got, param.each_caller_gets);
  }
  EXPECT_EQ(store->reads(), 1);

  try {
    (void)cache.get_token();
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store->reads(), param.reads_after_one_more_call);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TokenCacheConcurrentFirstReads,
    ::testing::Values(ConcurrentCase{"Token", GatedStore::Answer::kToken, "tok", 1},
                      ConcurrentCase{"FailedRead", GatedStore::Answer::kFailure, "none", 2},
                      ConcurrentCase{"ThrowingRead", GatedStore::Answer::kThrow, "throws", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorn
