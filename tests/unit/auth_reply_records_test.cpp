/*
 * Checks how reply bodies from the identity server are read into records and how error bodies
 * become one line of text. A record may arrive as an object or as an array in field order, and a
 * key given twice makes the reply unreadable. Unreadable flow and login replies yield no value,
 * while an unreadable error body ends up as the text "validation_error".
 */
#include "auth/flow/reply_records.h"

#include <gtest/gtest.h>

#include "auth/flow/join_ui_messages.h"
#include "auth/flow/reply_json.h"

namespace vorn::auth {
namespace {

// Chains the two reading steps, so a body that is not valid JSON and a record that lacks a field
// both come out as nullopt.
std::optional<FlowInit> flow_init(std::string_view body) {
  auto value = parse_reply_record(body);
  return value ? read_flow_init(*value) : std::nullopt;
}

TEST(AuthReplyRecords, FlowInitNeedsIdAndAction) {
  struct Case {
    const char* body;
    const char* action;  // nullptr: unreadable
  };
  const Case cases[] = {
      {R"({"id":"f1","ui":{"action":"http://a/x","method":"POST"},"extra":1})", "http://a/x"},
      {R"(["f1",{"action":"http://a/x"}])", "http://a/x"},
      {R"(["f1",["http://a/x"]])", "http://a/x"},
      {R"({"ui":{"action":"http://a/x"}})", nullptr},            // no id
      {R"({"id":null,"ui":{"action":"http://a/x"}})", nullptr},  // null id
      {R"({"id":"f1","ui":{}})", nullptr},                       // no action
      {R"({"id":"f1","ui":null})", nullptr},
      {R"({"id":"f1","ui":{"action":7}})", nullptr},
      {R"({"id":"f1","id":"f2","ui":{"action":"http://a/x"}})", nullptr},  // key twice
      {R"({"id":"f1","ui":{"action":"http://a/x","x":1,"x":2}})", nullptr},
      {R"(["f1"])", nullptr},                                  // array missing a required field
      {R"(["f1",{"action":"http://a/x"},3])", nullptr},        // longer array
      {R"("f1")", nullptr},
      {"", nullptr},
      {"{", nullptr},
  };
  for (const auto& c : cases) {
    auto flow = flow_init(c.body);
    if (c.action == nullptr) {
      EXPECT_FALSE(flow) << c.body;
    } else {
      ASSERT_TRUE(flow) << c.body;
      EXPECT_EQ(flow->id, "f1");
      EXPECT_EQ(flow->ui.action, c.action);
    }
  }
}

TEST(AuthReplyRecords, LoginRegOkTokenIsOptional) {
  struct Case {
    const char* body;
    bool readable;
    std::optional<std::string> token;
  };
  // In array form the session comes first and the token second. A reply may be readable and still
  // carry no token, so the two outcomes are listed separately.
  const Case cases[] = {
      {R"({"session_token":"t","session":{"id":"s"}})", true, "t"},
      {R"({"session_token":null,"session":null})", true, std::nullopt},
      {R"({})", true, std::nullopt},
      {R"([{"id":"s"},"t"])", true, "t"},
      {R"([])", true, std::nullopt},  // a shorter array leaves optional fields absent
      {R"({"session_token":5})", false, std::nullopt},
      {R"({"session":{},"session_token":"t"})", false, std::nullopt},  // Session without id
      {R"({"session_token":"t","session_token":"u"})", false, std::nullopt},
      {R"([null,"t",1])", false, std::nullopt},
      {"not json", false, std::nullopt},
  };
  for (const auto& c : cases) {
    auto reply = read_login_reg_ok_body(c.body);
    // Has to stop on a mismatch, since the token is compared only when a reply was read.
    ASSERT_EQ(reply.has_value(), c.readable) << c.body;
    if (reply) {
      EXPECT_EQ(reply->session_token, c.token) << c.body;
    }
  }
}

// KratosError bodies of a status-400 reply and the text the command reports for them.
TEST(AuthReplyRecords, ErrorRepliesJoinTheirMessages) {
  struct Case {
    const char* body;
    const char* text;
  };
  // Messages are joined with "; " in the order top level, form, then form nodes. Blank ones are
  // skipped, and blank includes U+00A0 and U+3000, so "A", " " and "B" give "A; B". If messages
  // exist but all are blank the result is an empty string; with no messages at all it is
  // "validation_error".
  const Case cases[] = {
      {"", "validation_error"},
      {"<html>", "validation_error"},
      {"{}", "validation_error"},
      {R"({"ui":{"messages":[{"text":"A"}],"nodes":[{"messages":[{"text":" "}]},{"messages":[{"text":"B"}]}]}})",
       "A; B"},
      {R"({"ui":{"nodes":[{"messages":[{"text":"n1"}]},{"messages":[{"text":"n2"}]}]}})", "n1; n2"},
      {R"({"messages":[{"text":"top"}],"ui":{"messages":[{"text":"form"}]}})", "top; form"},
      {R"({"messages":null,"ui":{"messages":[{"text":"form"}]}})", "form"},
      {R"({"ui":{"messages":null}})", "validation_error"},  // null list: the reply is unreadable
      {R"({"ui":{"messages":[{"text":" "},{"text":"\t\u00a0\u3000"}]}})", ""},
      {R"({"ui":{"messages":[{}]}})", ""},  // an absent text is ""
      {R"({"ui":{"messages":[{"text":null}]}})", "validation_error"},
      {R"({"ui":{"messages":[],"nodes":[]}})", "validation_error"},
      {R"({"ui":{"messages":[{"text":"A"}]},"ui":{}})", "validation_error"},  // key twice
      {R"([[{"text":"array form"}]])", "array form"},
  };
  for (const auto& c : cases) EXPECT_EQ(join_ui_messages(read_kratos_error_body(c.body)), c.text) << c.body;
}

}  // namespace
}  // namespace vorn::auth
