#pragma once

#include <string>
#include <string_view>

namespace vorn::http {

// Proxies named by the environment, read once when the client is built. Each variable
// counts in lower or upper case (lower first); an empty value counts as unset.
struct ProxyEnv {
  std::string http;      // http_proxy / HTTP_PROXY
  std::string https;     // https_proxy / HTTPS_PROXY
  std::string all;       // all_proxy / ALL_PROXY
  std::string no_proxy;  // no_proxy / NO_PROXY, libcurl's list syntax

  static ProxyEnv from_environment();

  // The proxy for a URL of this scheme; empty means a direct connection.
  const std::string& proxy_for(std::string_view scheme) const;
};

}  // namespace vorn::http
