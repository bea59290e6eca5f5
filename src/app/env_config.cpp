#include "app/env_config.h"

#include <cstdlib>

#include "app/dotenv.h"
#include "core/text/utf8.h"

namespace vorn {

namespace {

std::string env_or_default_host(const char* name, std::string_view default_host) {
  const char* value = std::getenv(name);
  if (value != nullptr && is_valid_utf8(value)) return value;
  return "https://" + std::string(default_host);
}

}  // namespace

EnvConfig read_env_config() {
  EnvConfig config;
  config.api_url = env_or_default_host("API_URL", kDefaultApiHost);
  config.auth_url = env_or_default_host("AUTH_URL", kDefaultAuthHost);
  return config;
}

EnvConfig load_env_config() {
  load_dotenv();
  return read_env_config();
}

}  // namespace vorn
