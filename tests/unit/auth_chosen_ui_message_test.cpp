/*
 * Checks which single message is picked from an identity server reply: the first of type "error",
 * or else the first in the list.
 */
#include "auth/flow/chosen_ui_message.h"

#include <gtest/gtest.h>

namespace vorn::auth {
namespace {

TEST(AuthChosenUiMessage, PrefersTheFirstErrorElseTheFirstItem) {
  struct Case {
    const char* reply;
    std::optional<std::string> text;
  };
  // The choice is made before the text is read, so a chosen error without a string text gives no
  // result, even if an earlier message has one. "Error" does not count as "error".
  const Case cases[] = {
      {R"({"ui":{"messages":[{"type":"info","text":"A"},{"type":"error","text":"B"},{"type":"error","text":"C"}]}})", "B"},
      {R"({"ui":{"messages":[{"type":"info","text":"A"}]}})", "A"},
      {R"({"ui":{"messages":[{"type":"error","text":""}]}})", ""},
      {R"({"ui":{"messages":[{"type":"error"}]}})", std::nullopt},
      {R"({"ui":{"messages":[{"type":"info","text":"A"},{"type":"error","text":5}]}})", std::nullopt},
      {R"({"ui":{"messages":[{"type":"Error","text":"A"},{"type":"info","text":"B"}]}})", "A"},
      {R"({"ui":{"messages":[]}})", std::nullopt},
      {R"({"ui":{"messages":{"type":"error","text":"A"}}})", std::nullopt},
      {R"({"ui":null})", std::nullopt},
      {"null", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(chosen_ui_message(nlohmann::json::parse(c.reply)), c.text) << c.reply;
}

}  // namespace
}  // namespace vorn::auth
