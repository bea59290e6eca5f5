#pragma once

#include <cstddef>
#include <string_view>

namespace vorn {

// One step through UTF-8 bytes: the sequence that starts at a given offset.
struct Utf8Step {
  std::size_t length;  // bytes to the next step; at least 1
  bool well_formed;    // false: `length` covers the maximal ill-formed subpart (one U+FFFD's worth)
  char32_t code_point = 0;  // the decoded character when well-formed
};

// The step at `at` (< text.size()). Well-formed means no overlong form, no surrogate and
// nothing above U+10FFFF.
Utf8Step utf8_step(std::string_view text, std::size_t at);

bool is_valid_utf8(std::string_view text);

// Unicode White_Space.
bool is_unicode_white_space(char32_t c);

}  // namespace vorn
