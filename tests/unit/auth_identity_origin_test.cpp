/*
 * Checks that a URL is accepted only if it has the same origin as the configured identity server,
 * meaning equal scheme, host and port.
 */
#include "auth/flow/identity_origin.h"

#include <gtest/gtest.h>

namespace vorn::auth {
namespace {

TEST(AuthIdentityOrigin, OnlyTheIdentityServersOwnOriginMatches) {
  struct Case {
    const char* url;
    const char* auth_url;
    bool matches;
  };
  const Case cases[] = {
      {"http://127.0.0.1:4433/self-service/login?flow=1", "http://127.0.0.1:4433", true},
      {"HTTP://Auth.Example:4433/x", "http://auth.example:4433/", true},
      {"https://auth.example/x", "https://auth.example:443", true},
      {"http://auth.example:80/x", "http://auth.example", true},
      {"https://auth.example:8443/x", "https://auth.example", false},  // other port
      {"http://auth.example/x", "https://auth.example", false},        // other scheme
      {"https://auth.example.evil/x", "https://auth.example", false},
      {"https://evil.example/x?https://auth.example", "https://auth.example", false},
      {"https://auth.example@evil.example/x", "https://auth.example", false},
      {"http://127.0.0.1:4434/x", "http://127.0.0.1:4433", false},
      {"//auth.example/x", "https://auth.example", false},  // no scheme
      {"/self-service/login", "https://auth.example", false},
      {"", "https://auth.example", false},
      {"ftp://auth.example/x", "ftp://auth.example", false},  // not http(s)
      {"https://auth.example/x", "auth.example", false},       // AUTH_URL without a scheme
  };
  for (const auto& c : cases) EXPECT_EQ(on_identity_server(c.url, c.auth_url), c.matches) << c.url << " vs " << c.auth_url;
}

}  // namespace
}  // namespace vorn::auth
