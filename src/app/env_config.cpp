/*
 * Builds the service addresses from environment variables, falling back to built-in defaults one
 * by one.
 */
#include "app/env_config.h"

#include <cstdlib>

#include "app/dotenv.h"
#include "core/text/utf8.h"

namespace vorn {

namespace {

// Returns an own copy, since a later setenv may invalidate the pointer from getenv.
std::string env_or(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  if (value != nullptr && is_valid_utf8(value)) return value;
  return std::string(fallback);
}

}  // namespace

EnvConfig read_env_config() {
  EnvConfig config;
  config.api_url = env_or("API_URL", "https://" + std::string(kDefaultApiHost));
  config.auth_url = env_or("AUTH_URL", "https://" + std::string(kDefaultAuthHost));
  config.realtime_url = env_or("REALTIME_URL", kDefaultRealtimeUrl);
  config.object_store_url = env_or("OBJECT_STORE_URL", kDefaultObjectStoreUrl);
  config.media_url = env_or("MEDIA_URL", kDefaultMediaUrl);
  return config;
}

EnvConfig load_env_config() {
  // Must come first: read_env_config sees only what is already in the environment.
  load_dotenv();
  return read_env_config();
}

}  // namespace vorn
