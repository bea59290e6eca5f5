#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn {

// The script engine's WebAssembly settings, given to the web engine. Its optimising tier
// compiled the voice-activity engine's hot functions in working memory that the renderer never
// handed back: some 150 MiB for as long as the window lived. The baseline tier, compiling each
// function when first called, kept a call's renderer at 140–210 MiB instead of 360–470.
inline constexpr const char* kScriptEngineFlags = "--liftoff-only --wasm-lazy-compilation";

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
