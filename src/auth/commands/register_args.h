#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/result.h"

namespace vorn::auth {

// The argument of "register", passed on exactly as received (no trimming, no checks).
struct RegisterArgs {
  std::string email;
  std::string display_name;
  std::string birthday;
  std::string password;
  bool operator==(const RegisterArgs&) const = default;
};

// From an object by key, or from an array of exactly the four values in field order;
// every field is a required string.
Result<RegisterArgs> decode_register_args(const nlohmann::json& value);

}  // namespace vorn::auth
