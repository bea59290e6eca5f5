#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn::notifications {

// Standard base64 (A-Z, a-z, 0-9, "+", "/") read strictly: "=" padding required and only
// at the end, no white space, and the unused low bits of the last symbol zero, so every
// byte string has exactly one accepted text. The empty text is the empty string.
std::optional<std::string> decode_strict_base64(std::string_view text);

}  // namespace vorn::notifications
