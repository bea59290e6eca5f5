/*
 * Checks how version text is parsed, ordered and printed back, and which malformed texts are
 * refused.
 */
#include <gtest/gtest.h>

#include "core/update/version.h"

namespace vorn::update {
namespace {

// Text that doesn't parse is reported here, and a default version stands in so that the comparison
// can still run.
Version v(const char* text) {
  auto version = Version::parse(text);
  EXPECT_TRUE(version) << text;
  return version.value_or(Version{});
}

TEST(UpdateVersion, OrdersAsSemanticVersioningSays) {
  // Each is older than the next.
  const char* ascending[] = {"0.2.9",          "0.2.37-alpha",   "0.2.37-alpha.1", "0.2.37-alpha.beta",
                             "0.2.37-beta.2",  "0.2.37-beta.11", "0.2.37-rc.1",    "0.2.37",
                             "0.2.38",         "0.10.0",         "1.0.0"};
  // `beta.2` before `beta.11` needs numeric parts compared as numbers; as text, 11 would come
  // first.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i)
    EXPECT_LT(v(ascending[i]), v(ascending[i + 1])) << ascending[i] << " < " << ascending[i + 1];
  // Build metadata is ignored in comparisons but kept by to_string.
  EXPECT_EQ(v("0.2.37+build.5"), v("0.2.37"));
  EXPECT_EQ(v("v0.2.38"), v("0.2.38"));
  EXPECT_EQ(v("1.2.3-rc.1+b").to_string(), "1.2.3-rc.1+b");
}

TEST(UpdateVersion, RefusesWhatIsNotAVersion) {
  for (const char* text : {"", "0.2", "0.2.37.1", "01.2.3", "0.2.x", "0.2.37-", "0.2.37-01", "0.2.37+", "0.2.37-a..b", " 0.2.37"})
    EXPECT_FALSE(Version::parse(text)) << text;
}

}  // namespace
}  // namespace vorn::update
