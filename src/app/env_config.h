#pragma once

#include <string>
#include <string_view>

namespace vorn {

inline constexpr std::string_view kDefaultApiHost = "api.vorn.example";
inline constexpr std::string_view kDefaultAuthHost = "auth.vorn.example";

// The two service base URLs, each exactly as its variable is set (not trimmed, no slash
// added or removed, empty stays empty); "https://" + the default host when the variable
// is unset or not valid UTF-8.
struct EnvConfig {
  std::string api_url;   // API_URL
  std::string auth_url;  // AUTH_URL
};

// Reads API_URL and AUTH_URL from the process environment as it is.
EnvConfig read_env_config();

// Start-up: loads ".env" (see load_dotenv), then read_env_config(). Never fails.
EnvConfig load_env_config();

}  // namespace vorn
