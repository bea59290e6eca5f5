#include "core/state/token_cache.h"

#include <mutex>
#include <utility>

namespace vorn {

TokenCache::TokenCache(std::shared_ptr<TokenStore> store) : store_(std::move(store)) {}

std::optional<std::string> TokenCache::get_token() {
  uint64_t generation_at_miss = 0;
  {
    std::shared_lock lock(mutex_);
    if (known_) return token_;
    generation_at_miss = generation_;
  }

  // No lock across the store: other callers keep reading and writing meanwhile.
  auto stored = store_->get();
  if (!stored.ok()) return std::nullopt;

  {
    std::unique_lock lock(mutex_);
    // A set_token since the miss is newer than what the store gave us: keep it.
    if (generation_ == generation_at_miss) {
      token_ = stored.value();
      known_ = true;
    }
  }
  return std::move(stored).value();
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
