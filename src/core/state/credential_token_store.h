#pragma once

#include <optional>
#include <string>

#include "core/state/token_store.h"

namespace vorn {

// The session token in the operating system's credential store, addressed by the pair
// (service, account). Nothing is opened until get() or set(); both block, so call them
// from a worker thread. A locked or missing keyring reads as "nothing stored" and makes
// a write fail.
class CredentialTokenStore final : public TokenStore {
 public:
  CredentialTokenStore(std::string service, std::string account);

  Result<std::optional<std::string>> get() override;
  Status<> set(const std::optional<std::string>& token) override;

 private:
  std::string service_;
  std::string account_;
};

}  // namespace vorn
