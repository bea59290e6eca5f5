#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn {

// The script engine's settings, given to the web engine. Sized for memory, the page's heap is
// collected before it grows far past what it holds: a call's media objects otherwise left some
// 50 MiB of garbage in the renderer between collections.
inline constexpr const char* kScriptEngineFlags = "--optimize-for-size";

// Where the application's flags for the web engine go. The engine reads its flags from the
// QTWEBENGINE_CHROMIUM_FLAGS variable when it is set, else from the arguments after
// "--webEngineArgs", never from both.
struct WebEngineFlags {
  // The variable's new value; absent when it is not set.
  std::optional<std::string> environment;
  // What to append to the process's arguments; empty when the variable is set.
  std::vector<std::string> arguments;
};

// `environment` is the variable's value, if set; `arguments` the process's, the program first.
// Script-engine flags someone gave already are theirs to keep: the engine takes only one such
// switch.
WebEngineFlags web_engine_flags(const std::optional<std::string>& environment, const std::vector<std::string>& arguments);

}  // namespace vorn
