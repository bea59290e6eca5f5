#pragma once

#include <string>
#include <string_view>

namespace vorn {

inline constexpr std::string_view kDefaultApiHost = "api.vorn.example";
inline constexpr std::string_view kDefaultAuthHost = "auth.vorn.example";
inline constexpr std::string_view kDefaultRealtimeUrl = "wss://rt.vorn.example/connection/websocket";
inline constexpr std::string_view kDefaultObjectStoreUrl = "https://storage.vorn.example";
inline constexpr std::string_view kDefaultMediaUrl = "wss://media.vorn.example";

// The service addresses, each exactly as its variable is set (not trimmed, no slash
// added or removed, empty stays empty); the production address when the variable is
// unset or not valid UTF-8 ("https://" + the default host for the API and identity
// servers). A run against local-service sets them all.
struct EnvConfig {
  std::string api_url;           // API_URL
  std::string auth_url;          // AUTH_URL
  std::string realtime_url;      // REALTIME_URL: the realtime gateway's WebSocket endpoint
  std::string object_store_url;  // OBJECT_STORE_URL: where stored files (avatars, uploads) are read
  std::string media_url;         // MEDIA_URL: the media server of voice rooms
};

// Reads the addresses from the process environment as it is.
EnvConfig read_env_config();

// Start-up: loads ".env" (see load_dotenv), then read_env_config(). Never fails.
EnvConfig load_env_config();

}  // namespace vorn
