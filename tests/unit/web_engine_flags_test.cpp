/*
 * Runs a table of environment and argument combinations through web_engine_flags and compares both
 * halves of each result. A set variable, even an empty one, is where the flags are expected;
 * otherwise they are expected as extra arguments.
 */
#include "core/runtime/web_engine_flags.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

using Arguments = std::vector<std::string>;

struct Case {
  const char* what;
  // nullopt means the variable is unset, which leads to a different result from an empty string.
  std::optional<std::string> environment;
  Arguments arguments;
  std::optional<std::string> expected_environment;
  // Holds just the additions, not the full list: {"vorn", "--minimized"} expects the marker and
  // the flags, without repeating either input.
  Arguments expected_appended;
};

TEST(WebEngineFlagsTest, TheScriptEngineFlagsGoWhereTheEngineReadsThemAndNeverOverrideGivenOnes) {
  // The variable is one string holding several switches, so quotes delimit this value; a separate
  // list element needs none.
  const std::string quoted = std::string(R"(--js-flags=")") + kScriptEngineFlags + '"';
  const std::string plain = std::string("--js-flags=") + kScriptEngineFlags;
  const Case cases[] = {
      {"no variable, no marker", std::nullopt, {"vorn"}, std::nullopt, {"--webEngineArgs", plain}},
      {"no variable, own arguments", std::nullopt, {"vorn", "--minimized"}, std::nullopt, {"--webEngineArgs", plain}},
      {"no variable, engine arguments", std::nullopt, {"vorn", "--webEngineArgs", "--lang=en"}, std::nullopt, {plain}},
      {"no variable, script flags given", std::nullopt, {"vorn", "--webEngineArgs", "--js-flags=--expose-gc"}, std::nullopt, {}},
      {"script flags before the marker are the program's", std::nullopt, {"vorn", "--js-flags=x", "--webEngineArgs"}, std::nullopt, {plain}},
      {"variable set", "--use-fake-device-for-media-stream", {"vorn"}, "--use-fake-device-for-media-stream " + quoted, {}},
      {"variable set but empty", "", {"vorn", "--webEngineArgs"}, quoted, {}},
      {"variable with script flags", "--js-flags=--expose-gc --lang=en", {"vorn"}, "--js-flags=--expose-gc --lang=en", {}},
  };
  for (const Case& each : cases) {
    const WebEngineFlags flags = web_engine_flags(each.environment, each.arguments);
    // The label identifies the failing row, and EXPECT lets later rows still run.
    EXPECT_EQ(flags.environment, each.expected_environment) << each.what;
    EXPECT_EQ(flags.arguments, each.expected_appended) << each.what;
  }
}

}  // namespace
}  // namespace vorn
