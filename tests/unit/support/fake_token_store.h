/*
 * Stands in for the credential store so that tests can choose the stored token and make reads or
 * writes fail. The failure switches are only ever turned on, so a test that needs a working store
 * again makes a new one. Commands may read it from worker threads while the test looks on, so each
 * access takes the mutex.
 */
#pragma once

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/state/token_store.h"

namespace vorn::testing {

// An in-memory credential store that can refuse writes or break down.
class FakeTokenStore : public TokenStore {
 public:
  explicit FakeTokenStore(std::optional<std::string> stored = std::nullopt) : stored_(std::move(stored)) {}

  Result<std::optional<std::string>> get() override {
    std::lock_guard lock(mutex_);
    // Counted before the throw, so a failed read counts as well.
    ++reads_;
    if (throws_) throw std::runtime_error("keyring exploded");
    return stored_;
  }

  Status<> set(const std::optional<std::string>& token) override {
    std::lock_guard lock(mutex_);
    // A refused write leaves the earlier token in place.
    if (refuses_writes_) return Status<>::failure("write refused");
    stored_ = token;
    return success();
  }

  void refuse_writes() { std::lock_guard lock(mutex_); refuses_writes_ = true; }
  // Affects get() only; set() goes on working.
  void break_down() { std::lock_guard lock(mutex_); throws_ = true; }
  int reads() { std::lock_guard lock(mutex_); return reads_; }
  std::optional<std::string> stored() { std::lock_guard lock(mutex_); return stored_; }

 private:
  std::mutex mutex_;
  std::optional<std::string> stored_;
  bool refuses_writes_ = false;
  bool throws_ = false;
  int reads_ = 0;
};

}  // namespace vorn::testing
