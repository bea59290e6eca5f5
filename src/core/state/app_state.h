#pragma once

#include <memory>
#include <string>

#include "core/http/http_client.h"
#include "core/state/token_cache.h"

namespace vorn {

// The back end's shared state: created once at start-up, shared by every command.
struct AppState {
  std::string api_url;
  std::string auth_url;
  std::shared_ptr<http::HttpClient> http;
  TokenCache session;
};

}  // namespace vorn
