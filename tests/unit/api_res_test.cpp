/*
 * Checks how an HTTP response is turned into the Res that is sent back as JSON. Body bytes first
 * pass through utf8_lossy, because JSON text has to be valid UTF-8; status and headers are then
 * copied beside the converted body.
 */
#include "api/commands/res.h"

#include <gtest/gtest.h>

#include "api/commands/utf8_lossy.h"

namespace vorn::api {
namespace {

TEST(ApiRes, BodyBytesBecomeUtf8WithOneReplacementPerInvalidSequence) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes;
    std::string text;
  };
  // A prefix that could still have become a valid character is replaced as one unit, so E2 82
  // before "x" gives one U+FFFD. In ED A0 80 the second byte can't follow ED, so all three bytes
  // are replaced separately. A zero byte is valid and stays.
  const Case cases[] = {
      {"plain {\"a\":1}", "plain {\"a\":1}"},
      {"\xD0\x98\xD0\xBC\xD1\x8F \xF0\x9F\x98\x80", "\xD0\x98\xD0\xBC\xD1\x8F \xF0\x9F\x98\x80"},
      {"a\xFF" "b", "a" + fffd + "b"},
      {"\xC0\xAF", fffd + fffd},                       // overlong lead: each byte alone
      {"\xE2\x82" "x", fffd + "x"},                     // truncated sequence: one replacement
      {"\xED\xA0\x80", fffd + fffd + fffd},             // surrogate
      {"\xF0\x9F\x98", fffd},                           // cut at the end
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // above U+10FFFF
      {std::string("\0x", 2), std::string("\0x", 2)},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_lossy(c.bytes), c.text);
}

TEST(ApiRes, CopiesStatusAndEveryHeaderValue) {
  http::Response response{
      .status = 404,
      .headers = {{"content-type", "text/plain"}, {"set-cookie", "a=1"}, {"set-cookie", "b=2"},
                  {"x-name", "\xD0\x98"}, {"x-tab", "a\tb"}},
      .body = "missing\xFF",
  };
  // The two set-cookie entries stay separate and in order. A header value with non-ASCII bytes
  // becomes an empty string instead of being converted like the body, while a tab is kept.
  Res res = res_from_response(response);
  EXPECT_EQ(res, (Res{404, "missing\xEF\xBF\xBD",
                      {{"content-type", "text/plain"}, {"set-cookie", "a=1"}, {"set-cookie", "b=2"}, {"x-name", ""},
                       {"x-tab", "a\tb"}}}));
  // Written in field order: status, body, headers.
  EXPECT_EQ(nlohmann::ordered_json(res).dump(),
            R"({"status":404,"body":"missing)" "\xEF\xBF\xBD" R"(","headers":[["content-type","text/plain"],)"
            R"(["set-cookie","a=1"],["set-cookie","b=2"],["x-name",""],["x-tab","a\tb"]]})");
}

}  // namespace
}  // namespace vorn::api
