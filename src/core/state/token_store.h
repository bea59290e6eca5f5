#pragma once

#include <optional>
#include <string>

#include "core/result.h"

namespace vorn {

// Durable storage of the session token. Failures carry a readable text nobody shows.
class TokenStore {
 public:
  virtual ~TokenStore() = default;
  virtual Result<std::optional<std::string>> get() = 0;
  // A token is written; none deletes the stored one (deleting nothing succeeds).
  virtual Status<> set(const std::optional<std::string>& token) = 0;
};

}  // namespace vorn
