/*
 * Covers the decoding of the JSON argument of an API call into a Req, which may arrive as an
 * object with named fields or as an array of exactly five values. Successful decodes are compared
 * field by field. Failures are compared by their full text, so rewording a message in the decoder
 * breaks these tests. Method names also have their own decoder, which is tested directly as well
 * as through decode_req.
 */
#include "api/commands/req.h"

#include <gtest/gtest.h>

namespace vorn::api {
namespace {

using nlohmann::json;

TEST(ApiReq, ReadsTheObjectAndTheFiveValueArray) {
  // Unknown keys such as "other" are ignored. Header names keep their case at this stage, so "X-A"
  // and "x-a" remain two separate entries, and 4294967295 is the largest value a u32 timeout can
  // hold.
  auto full = decode_req(json::parse(
      R"({"method":"POST","path":"/api/v1/x?a=1","headers":[["X-A","1"],["x-a","2"]],"body":"{}","timeout_ms":4294967295,"other":true})"));
  ASSERT_TRUE(full) << full.error();
  EXPECT_EQ(full.value().method, HttpMethod::Post);
  EXPECT_EQ(full.value().path, "/api/v1/x?a=1");
  EXPECT_EQ(full.value().headers, (std::vector<http::Header>{{"X-A", "1"}, {"x-a", "2"}}));
  EXPECT_EQ(full.value().body, "{}");
  EXPECT_EQ(full.value().timeout_ms, 4294967295u);

  // The three optional fields may be missing or null in an object, but an array has to spell them
  // out as null. An empty path is accepted.
  for (const char* bare : {R"({"method":"GET","path":""})", R"({"method":"GET","path":"","headers":null,"body":null,"timeout_ms":null})",
                           R"([{"GET":null},"",null,null,null])"}) {
    auto req = decode_req(json::parse(bare));
    ASSERT_TRUE(req) << bare << ": " << req.error();
    EXPECT_EQ(req.value().method, HttpMethod::Get);
    // Tests presence, not value: an optional holding 0 or an empty string would still count as set
    // and fail here.
    EXPECT_FALSE(req.value().headers || req.value().body || req.value().timeout_ms) << bare;
  }
}

TEST(ApiReq, TimeoutIsAnyU32HoweverTheIntegerWasBuilt) {
  // The JSON library stores json(0) as signed and json(7u) or a parsed non-negative number as
  // unsigned, so the decoder has to accept both kinds and judge by range.
  for (json timeout : {json(0), json(7u), json(-0), json::parse("4294967295")}) {
    auto req = decode_req(json{{"method", "GET"}, {"path", "/"}, {"timeout_ms", timeout}});
    ASSERT_TRUE(req) << timeout << ": " << req.error();
    EXPECT_EQ(req.value().timeout_ms, timeout.get<uint32_t>());
  }
  auto negative = decode_req(json{{"method", "GET"}, {"path", "/"}, {"timeout_ms", -5}});
  ASSERT_FALSE(negative);
  EXPECT_EQ(negative.error(), "invalid value: integer `-5`, expected u32");
}

TEST(ApiReq, MethodsAreTheSevenUpperCaseNames) {
  const std::pair<const char*, HttpMethod> known[] = {
      {"GET", HttpMethod::Get},       {"POST", HttpMethod::Post}, {"PUT", HttpMethod::Put},
      {"PATCH", HttpMethod::Patch},   {"DELETE", HttpMethod::Delete}, {"HEAD", HttpMethod::Head},
      {"OPTIONS", HttpMethod::Options},
  };
  // Each name is accepted in two forms, a plain string and a single-key map whose value is null,
  // as in {"GET":null}.
  for (const auto& [name, method] : known) {
    EXPECT_EQ(decode_http_method(json(name)).value(), method) << name;
    EXPECT_EQ(decode_http_method(json{{name, nullptr}}).value(), method) << name;
  }
}

TEST(ApiReq, FailuresNameWhatIsWrong) {
  const std::string seven = "expected one of `GET`, `POST`, `PUT`, `PATCH`, `DELETE`, `HEAD`, `OPTIONS`";
  struct Case {
    const char* req;
    std::string error;
  };
  // Timeouts fail in two ways: integers outside the range, such as 4294967296 (one past the
  // maximum), are an invalid value quoted in the message, while 1.5 and "5" are an invalid type.
  // Arrays of four or six values are refused, so trailing nulls cannot be left out.
  const Case cases[] = {
      {R"({"path":"/x"})", "missing field `method`"},
      {R"({"method":"GET"})", "missing field `path`"},
      {R"({"method":"get","path":"/x"})", "unknown variant `get`, " + seven},
      {R"({"method":{"TRACE":null},"path":"/x"})", "unknown variant `TRACE`, " + seven},
      {R"({"method":{"GET":1},"path":"/x"})", "invalid type: number, expected unit variant"},
      {R"({"method":{"GET":null,"PUT":null},"path":"/x"})", "invalid value: map, expected map with a single key"},
      {R"({"method":1,"path":"/x"})", "invalid type: number, expected enum HttpMethod"},
      {R"({"method":"GET","path":1})", "invalid type: number, expected a string"},
      {R"({"method":"GET","path":"/x","timeout_ms":-1})", "invalid value: integer `-1`, expected u32"},
      {R"({"method":"GET","path":"/x","timeout_ms":4294967296})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"method":"GET","path":"/x","timeout_ms":1.5})", "invalid type: number, expected u32"},
      {R"({"method":"GET","path":"/x","timeout_ms":"5"})", "invalid type: string, expected u32"},
      {R"({"method":"GET","path":"/x","headers":{"a":"b"}})", "invalid type: object, expected a sequence"},
      {R"({"method":"GET","path":"/x","headers":[["a"]]})", "invalid length 1, expected a tuple of size 2"},
      {R"({"method":"GET","path":"/x","headers":[["a",1]]})", "invalid type: number, expected a string"},
      {R"({"method":"GET","path":"/x","body":{}})", "invalid type: object, expected a string"},
      {R"(["GET","/x",null,null])", "invalid length 4, expected struct Req with 5 elements"},
      {R"(["GET","/x",null,null,null,null])", "invalid length 6, expected struct Req with 5 elements"},
      {R"("GET /x")", "invalid type: string, expected struct Req"},
  };
  for (const auto& c : cases) {
    auto req = decode_req(json::parse(c.req));
    ASSERT_FALSE(req) << c.req;
    EXPECT_EQ(req.error(), c.error) << c.req;
  }
}

}  // namespace
}  // namespace vorn::api
