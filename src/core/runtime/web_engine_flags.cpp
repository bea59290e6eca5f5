/*
 * Works out where the script-engine switch has to be added and returns that, changing neither the
 * variable nor the arguments itself. A variable that is set, even to an empty text, decides alone;
 * otherwise the arguments do.
 */
#include "core/runtime/web_engine_flags.h"

#include <algorithm>
#include <string_view>

namespace vorn {

namespace {

constexpr std::string_view kScriptEngineSwitch = "--js-flags=";
constexpr std::string_view kArgumentsMarker = "--webEngineArgs";

bool names_script_engine_flags(std::string_view flag) { return flag.starts_with(kScriptEngineSwitch); }

}  // namespace

WebEngineFlags web_engine_flags(const std::optional<std::string>& environment, const std::vector<std::string>& arguments) {
  if (environment) {
    if (environment->find(kScriptEngineSwitch) != std::string::npos) return {environment, {}};
    // The engine splits the variable at blanks outside double quotes.
    std::string value = *environment;
    if (!value.empty()) value += ' ';
    // A value "--foo" becomes "--foo --js-flags="--optimize-for-size"".
    value += std::string(kScriptEngineSwitch) + '"' + kScriptEngineFlags + '"';
    return {std::move(value), {}};
  }
  // No quotes here: this is an argument of its own and is not split at blanks.
  const std::string script_engine = std::string(kScriptEngineSwitch) + kScriptEngineFlags;
  const auto marker = std::find(arguments.begin(), arguments.end(), kArgumentsMarker);
  if (marker == arguments.end()) return {std::nullopt, {std::string(kArgumentsMarker), script_engine}};
  // The search starts at the marker, so a switch placed before it does not count. The empty result
  // means nothing has to be added.
  if (std::any_of(marker, arguments.end(), names_script_engine_flags)) return {};
  return {std::nullopt, {script_engine}};
}

}  // namespace vorn
