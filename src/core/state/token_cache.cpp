#include "core/state/token_cache.h"

#include <exception>
#include <mutex>
#include <utility>

namespace vorn {

TokenCache::TokenCache(std::shared_ptr<TokenStore> store) : store_(std::move(store)) {}

std::optional<std::string> TokenCache::get_token() {
  {
    std::shared_lock lock(mutex_);
    if (known_) return token_;
  }

  std::promise<std::optional<std::string>> answer;
  uint64_t generation_at_miss = 0;
  {
    std::unique_lock lock(mutex_);
    if (known_) return token_;
    if (read_in_flight_.valid()) {
      auto in_flight = read_in_flight_;
      lock.unlock();
      return in_flight.get();
    }
    read_in_flight_ = answer.get_future().share();
    generation_at_miss = generation_;
  }

  // No lock across the store: other callers keep reading and writing meanwhile.
  Result<std::optional<std::string>> stored = std::optional<std::string>();
  try {
    stored = store_->get();
  } catch (...) {
    // The callers waiting for this read fail with it; the next one asks the store again.
    {
      std::unique_lock lock(mutex_);
      read_in_flight_ = {};
    }
    answer.set_exception(std::current_exception());
    throw;
  }

  std::optional<std::string> token;
  {
    std::unique_lock lock(mutex_);
    read_in_flight_ = {};
    if (stored.ok()) {
      token = stored.value();
      // A set_token since the miss is newer than what the store gave us: keep it.
      if (generation_ == generation_at_miss) {
        token_ = token;
        known_ = true;
      }
    }
  }
  answer.set_value(token);
  return token;
}

void TokenCache::set_token(const std::optional<std::string>& token) {
  {
    std::unique_lock lock(mutex_);
    token_ = token;
    known_ = true;
    ++generation_;
  }
  // A failed write or delete is dropped: the cache rules for the rest of the process.
  (void)store_->set(token);
}

}  // namespace vorn
