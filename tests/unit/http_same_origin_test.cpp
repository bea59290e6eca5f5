/*
 * Checks that two URLs count as the same origin only when scheme, host and port all agree, after
 * parsing both texts.
 */
#include <gtest/gtest.h>

#include "core/http/http_url.h"

namespace vorn::http {
namespace {

TEST(SameOrigin, ComparesSchemeHostAndPort) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"https://api.vorn.example/a", "https://API.vorn.example/b?x", true},
      {"https://api.vorn.example/", "https://api.vorn.example:443/", true},  // the default port, written out
      {"https://api.vorn.example:8443/", "http://api.vorn.example:8443/", false},  // a downgrade keeps nothing
      {"HTTPS://api.vorn.example/", "https://api.vorn.example/", true},
      {"https://api.vorn.example/", "https://api.vorn.example:444/", false},
      {"https://api.vorn.example/", "https://auth.vorn.example/", false},
      {"http://127.0.0.1:4000/", "http://localhost:4000/", false},
  };
  for (const Case& c : cases) {
    auto a = parse_url(c.a), b = parse_url(c.b);
    // Both results are dereferenced next, so a URL that does not parse must end the test here.
    ASSERT_TRUE(a && b) << c.a << " " << c.b;
    EXPECT_EQ(same_origin(*a, *b), c.same) << c.a << " vs " << c.b;
  }
}

}  // namespace
}  // namespace vorn::http
