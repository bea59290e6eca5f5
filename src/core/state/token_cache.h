#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>

#include "core/state/token_store.h"

namespace vorn {

// The session token cached over a TokenStore. Safe from any thread; the lock is held
// only to copy or replace the cached value, never across a store call.
// The store's answer is remembered whether it holds a token or not: signed out, the store is
// asked once, and only set_token (a sign-in or a sign-out) changes the answer afterwards.
// Callers that miss the cache while the store is being read wait for that read instead of
// starting their own (at start-up several commands ask at once, and each keyring read is slow).
class TokenCache {
 public:
  explicit TokenCache(std::shared_ptr<TokenStore> store);

  // The remembered token, or the store's answer (then remembered). A failed read counts as
  // none and is not remembered, so the next call asks the store again.
  std::optional<std::string> get_token();
  // Replaces the cached value, then saves or deletes it in the store (failures dropped).
  void set_token(const std::optional<std::string>& token);

 private:
  std::shared_ptr<TokenStore> store_;
  std::shared_mutex mutex_;
  std::optional<std::string> token_;
  bool known_ = false;       // token_ holds the store's answer (a token or none)
  uint64_t generation_ = 0;  // count of set_token calls, to skip a stale fill
  // The store's answer being read, shared by every caller that missed meanwhile.
  std::shared_future<std::optional<std::string>> read_in_flight_;
};

}  // namespace vorn
