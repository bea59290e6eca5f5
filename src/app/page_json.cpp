/*
 * Checks page text for size, then nesting, and only then parses it; the order keeps the recursive
 * work bounded.
 */
#include "app/page_json.h"

#include <string>

namespace vorn {
namespace {

// The deepest nesting of arrays and objects, counted on the text without parsing it;
// stops counting once past `limit`.
std::size_t nesting_depth(std::string_view text, std::size_t limit) {
  std::size_t depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    // Brackets inside strings do not nest, and an escaped quote does not end the string:
    // `["[\"["]` has depth 1.
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') in_string = true;
    else if (c == '[' || c == '{') {
      // Returns at limit + 1, which is enough for the caller's comparison. Surplus closers leave
      // depth at 0 instead of wrapping around; the parser rejects them later.
      if (++depth > deepest && (deepest = depth) > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) --depth;
  }
  return deepest;
}

}  // namespace

Result<nlohmann::json> read_page_json(std::string_view text) {
  using Answer = Result<nlohmann::json>;
  if (text.size() > kMaxPageJsonBytes)
    return Answer::failure("the arguments are larger than " + std::to_string(kMaxPageJsonBytes) + " bytes");
  if (nesting_depth(text, kMaxPageJsonDepth) > kMaxPageJsonDepth)
    return Answer::failure("the arguments are nested deeper than " + std::to_string(kMaxPageJsonDepth) + " levels");
  // With exceptions turned off, a syntax error comes back as a discarded value.
  auto value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) return Answer::failure("the arguments are not JSON");
  return value;
}

}  // namespace vorn
