/*
 * Decodes padded base64 and accepts a single spelling for each byte string. Whitespace, missing
 * padding, foreign symbols and nonzero spare bits give no result, while empty text gives an empty
 * string.
 */
#include "notifications/strict_base64.h"

#include <cstdint>

namespace vorn::notifications {
namespace {

// The symbol's 6-bit value, or -1.
int symbol_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> decode_strict_base64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // A nonempty text has at least four symbols here, so looking two back stays in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

  std::string out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t bits = 0;
  // Just the trailing padding is skipped; a "=" elsewhere has no symbol value and fails.
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    const int value = symbol_value(text[i]);
    if (value < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    if (i % 4 == 3) {
      out.push_back(static_cast<char>(bits >> 16));
      out.push_back(static_cast<char>(bits >> 8));
      out.push_back(static_cast<char>(bits));
      bits = 0;
    }
  }
  // The last group: "xx==" holds one byte and 4 spare bits, "xxx=" two bytes and 2 spare bits.
  if (padding == 2) {
    // "QQ==" leaves 12 bits, 1040, whose low four are zero, and gives 65, "A". "QR==" leaves 1041
    // and is refused.
    if ((bits & 0xF) != 0) return std::nullopt;
    out.push_back(static_cast<char>(bits >> 4));
  } else if (padding == 1) {
    if ((bits & 0x3) != 0) return std::nullopt;
    out.push_back(static_cast<char>(bits >> 10));
    out.push_back(static_cast<char>(bits >> 2));
  }
  return out;
}

}  // namespace vorn::notifications
