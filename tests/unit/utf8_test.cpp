#include <gtest/gtest.h>

#include <string>

#include "core/text/utf8.h"

namespace vorn {
namespace {

TEST(Utf8, WellFormedMeansNoOverlongSurrogateOrBeyondTheLastCodePoint) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ascii", true},
      {"\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", true},  // Cyrillic
      {"\xf0\x9f\x98\x80", true},                                  // U+1F600
      {"\xf4\x8f\xbf\xbf", true},                                  // U+10FFFF
      {"\xc0\xaf", false},                                         // overlong "/"
      {"\xe0\x80\xaf", false},                                     // overlong
      {"\xed\xa0\x80", false},                                     // surrogate U+D800
      {"\xf4\x90\x80\x80", false},                                 // U+110000
      {"\xe2\x82", false},                                         // cut short
      {"\x80", false},                                             // stray continuation
      {"ok\xff", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

TEST(Utf8, IllFormedStepCoversItsMaximalSubpart) {
  // "\xe2\x82" followed by "A": the cut-short sequence is one step of two bytes.
  EXPECT_EQ(utf8_step("\xe2\x82" "A", 0).length, 2u);
  EXPECT_FALSE(utf8_step("\xe2\x82" "A", 0).well_formed);
  EXPECT_EQ(utf8_step("\xed\xa0\x80", 0).length, 1u);  // a surrogate lead stands alone
}

TEST(Utf8, WellFormedStepDecodesItsCharacter) {
  struct Case {
    const char* bytes;
    char32_t code_point;
  } cases[] = {{"A", U'A'}, {"\xc3\xa9", U'\u00e9'}, {"\xe3\x80\x80", U'\u3000'}, {"\xf0\x9f\x98\x80", U'\U0001F600'}};
  for (const Case& c : cases) EXPECT_EQ(utf8_step(c.bytes, 0).code_point, c.code_point) << c.bytes;
  EXPECT_TRUE(is_unicode_white_space(U'\u3000'));
  EXPECT_FALSE(is_unicode_white_space(U'\u200b'));  // zero-width space is not white space
}

}  // namespace
}  // namespace vorn
