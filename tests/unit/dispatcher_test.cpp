/*
 * Runs commands through a real Dispatcher and worker pool, with a fake token store behind the
 * application state. A call goes in through dispatch(), its body runs as a task on the pool, and
 * the callback collects the answer in the harness. answers() gives up the dispatcher to wait for
 * the tasks, so it has to be the last call on a harness.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/dispatcher.h"
#include "unit/support/fake_token_store.h"
#include "unit/support/quiet_app_handle.h"

namespace vorn {
namespace {

using testing::FakeTokenStore;

// The answer is kept as serialized JSON, so a string answer includes its own quotes:
// "\"not_authenticated\"" and not the bare word.
struct Answer {
  bool ok;
  std::string json_text;
  bool operator==(const Answer&) const = default;
};

// Dispatches calls against a fake store; answers() waits for every task by joining the pool.
class DispatchHarness {
 public:
  explicit DispatchHarness(std::shared_ptr<FakeTokenStore> store) {
    std::shared_ptr<AppState> state(new AppState{"http://api", "http://auth", nullptr, TokenCache(store)});
    // The pool is passed on without keeping a copy in the harness; a second owner here would keep
    // it alive past the reset in answers(), and the answers could be read too early.
    dispatcher_.emplace(state, std::make_shared<testing::QuietAppHandle>(), std::make_shared<WorkerPool>(2));
  }

  bool dispatch(std::string name, nlohmann::json args = nlohmann::json::object()) {
    CommandCall call{std::move(name), std::move(args), false, [this](bool ok, std::string json_text) {
                       // The pool has two workers, so two callbacks may append at the same time.
                       std::lock_guard lock(mutex_);
                       answers_.push_back({ok, std::move(json_text)});
                     }};
    // The result says only whether the name was recognised; a command that later fails has still
    // returned true here.
    return dispatcher_->dispatch_invoke(std::move(call));
  }

  std::vector<Answer> answers() {
    dispatcher_.reset();  // the last owner of the pool: runs what is queued, then joins
    return answers_;
  }

 private:
  std::optional<Dispatcher> dispatcher_;
  std::mutex mutex_;
  std::vector<Answer> answers_;
};

TEST(Dispatcher, NamesMatchExactlyAndUnknownCallsStayUnanswered) {
  DispatchHarness harness(std::make_shared<FakeTokenStore>("tok"));
  for (const char* name : {"Has_session_token", " has_session_token", "has_session_token1", "has_session_toke",
                           "HAS_SESSION_TOKEN", ""}) {
    EXPECT_FALSE(harness.dispatch(name)) << '"' << name << '"';
  }
  EXPECT_TRUE(harness.answers().empty());
}

TEST(Dispatcher, HasSessionTokenAnswersTrueOrNotAuthenticated) {
  DispatchHarness signed_in(std::make_shared<FakeTokenStore>("tok"));
  EXPECT_TRUE(signed_in.dispatch("has_session_token", {{"unrelated", 1}}));
  EXPECT_EQ(signed_in.answers(), (std::vector<Answer>{{true, "true"}}));

  DispatchHarness signed_out(std::make_shared<FakeTokenStore>());
  EXPECT_TRUE(signed_out.dispatch("has_session_token"));
  EXPECT_EQ(signed_out.answers(), (std::vector<Answer>{{false, "\"not_authenticated\""}}));
}

TEST(Dispatcher, BodyThatThrowsStillAnswersWithTheFaultText) {
  auto store = std::make_shared<FakeTokenStore>();
  store->break_down();
  DispatchHarness harness(store);
  EXPECT_TRUE(harness.dispatch("has_session_token"));
  EXPECT_TRUE(harness.dispatch("has_session_token"));
  // Two calls show that the first exception does not stop later tasks from being answered. Both
  // expected answers are equal, so the order in which the workers finish does not matter.
  EXPECT_EQ(harness.answers(), (std::vector<Answer>(2, {false, "\"keyring exploded\""})));
}

}  // namespace
}  // namespace vorn
