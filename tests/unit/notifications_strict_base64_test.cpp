/*
 * Checks a base64 decoder that accepts exactly one spelling for each byte string. Refused text
 * gives nullopt, which is different from the empty string that empty input decodes to.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "notifications/strict_base64.h"

namespace vorn::notifications {
namespace {

TEST(StrictBase64, DecodesOnlyTheCanonicalForm) {
  struct Case {
    std::string text;
    std::optional<std::string> bytes;
  };
  // "Zg==" and "Zh==" both start with the bits of "f", but two characters hold 12 bits and a byte
  // needs 8. The four spare bits are zero in "g" (100000) and not in "h" (100001), so the second
  // is refused.
  const Case cases[] = {
      {"", std::string()},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zm9vYmFy", "foobar"},
      {"+/+/", std::string("\xfb\xff\xbf", 3)},
      {"AAAA", std::string(3, '\0')},
      {"Zg", std::nullopt},          // padding missing
      {"Zm8", std::nullopt},
      {"Zg=", std::nullopt},
      {"Zh==", std::nullopt},        // spare bits set
      {"Zm9=", std::nullopt},
      {"Zg==Zg==", std::nullopt},    // padding inside
      {"Z===", std::nullopt},
      {"====", std::nullopt},
      {"Zm9v\n", std::nullopt},      // white space
      {"Zm 9v", std::nullopt},
      {"Zm9-", std::nullopt},        // URL-safe alphabet
      {"Zm9_", std::nullopt},
      {"Zm9v====", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_strict_base64(c.text), c.bytes) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vorn::notifications
