#include <gtest/gtest.h>

#include "api/commands/api_fetch.h"
#include "api/commands/caller_headers.h"

namespace vorn::api {
namespace {

TEST(ApiFetchRequest, JoinsBaseAndPathWithOneSlash) {
  EXPECT_EQ(api_request_url("http://h:1/", "//api/users/@me?x=/"), "http://h:1/api/users/@me?x=/");
  EXPECT_EQ(api_request_url("http://h:1/base//", "api"), "http://h:1/base/api");
  EXPECT_EQ(api_request_url("http://h:1", ""), "http://h:1/");
}

TEST(ApiFetchRequest, CallerHeadersAreCheckedAndFolded) {
  auto headers = caller_headers({{"Authorization", "Bearer stolen"}, {"HOST", "evil"}, {"X-Trace", "1"},
                                 {"x-trace", "2"}, {"Accept", "\xD0\x98\t ok"}, {"hostname", "kept"}});
  ASSERT_TRUE(headers) << headers.error();
  EXPECT_EQ(headers.value(), (std::vector<http::Header>{
                                 {"x-trace", "1"}, {"x-trace", "2"}, {"accept", "\xD0\x98\t ok"}, {"hostname", "kept"}}));

  struct Case {
    http::Header header;
    const char* error;
  };
  const Case cases[] = {
      {{"X Bad", "v"}, "header name X Bad: invalid HTTP header name"},
      {{"", "v"}, "header name : invalid HTTP header name"},
      {{"X-Ok", "a\nb"}, "header value for X-Ok: failed to parse header value"},
      {{"X-Ok", "a\x7F"}, "header value for X-Ok: failed to parse header value"},
      {{"X-Ok", std::string("a\0", 2)}, "header value for X-Ok: failed to parse header value"},
  };
  for (const auto& c : cases) {
    auto checked = caller_headers({{"X-First", "fine"}, c.header});
    ASSERT_FALSE(checked) << c.error;
    EXPECT_EQ(checked.error(), c.error);
  }
}

}  // namespace
}  // namespace vorn::api
