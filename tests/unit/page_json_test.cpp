/*
 * Checks that read_page_json() limits the size and nesting of a text before handing it to the JSON
 * parser. Very deep input is thus turned away by a scan and does not reach the parser's own
 * handling of nesting.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/page_json.h"

namespace vorn {
namespace {

// Gives valid JSON of exactly this depth: 3 makes "[[[]]]".
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(PageJson, RefusesTextsPastTheLimitsBeforeParsingThem) {
  struct Case {
    std::string name;
    std::string text;
    std::string error;  // empty: accepted
  };
  // The run of "{" is also invalid JSON, yet the depth error is expected, which shows that the
  // scan comes first. Leading "]" must not upset the depth count, so that text gets as far as the
  // parser. The size case is two bytes over the limit because of its quotes.
  const Case cases[] = {
      {"an object", R"({"a":[1,{"b":null}]})", ""},
      {"at the depth limit", nested(kMaxPageJsonDepth), ""},
      {"one level deeper", nested(kMaxPageJsonDepth + 1), "nested deeper than 64 levels"},
      {"200,000 levels", nested(200'000), "nested deeper than 64 levels"},
      {"unbalanced opening brackets", std::string(100'000, '{'), "nested deeper than 64 levels"},
      {"brackets inside strings do not count", "{\"a\":\"" + std::string(1000, '[') + "\\\"[\"}", ""},
      {"closing brackets first", std::string(1000, ']') + "[", "not JSON"},
      {"larger than the size limit", "\"" + std::string(kMaxPageJsonBytes, 'x') + "\"", "larger than 33554432 bytes"},
      {"not JSON", "{", "not JSON"},
  };
  for (const Case& c : cases) {
    auto read = read_page_json(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(read.ok()) << c.name << ": " << (read.ok() ? "" : read.error());
    } else {
      ASSERT_FALSE(read.ok()) << c.name;
      // Looks for the expected words anywhere in the message, so the text around them may change.
      EXPECT_NE(read.error().find(c.error), std::string::npos) << c.name << ": " << read.error();
    }
  }
}

}  // namespace
}  // namespace vorn
