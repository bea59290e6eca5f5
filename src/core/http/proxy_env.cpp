#include "core/http/proxy_env.h"

#include <cstdlib>

namespace vorn::http {

namespace {

std::string env_either_case(const char* lower, const char* upper) {
  for (const char* name : {lower, upper}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

ProxyEnv ProxyEnv::from_environment() {
  // libcurl on its own reads only the lower-case http_proxy; the upper-case form counts too.
  return ProxyEnv{
      env_either_case("http_proxy", "HTTP_PROXY"),
      env_either_case("https_proxy", "HTTPS_PROXY"),
      env_either_case("all_proxy", "ALL_PROXY"),
      env_either_case("no_proxy", "NO_PROXY"),
  };
}

const std::string& ProxyEnv::proxy_for(std::string_view scheme) const {
  const std::string& specific = scheme == "https" ? https : http;
  return specific.empty() ? all : specific;
}

}  // namespace vorn::http
