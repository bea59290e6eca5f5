#include "auth/flow/join_ui_messages.h"

#include <string_view>
#include <vector>

namespace vorn::auth {

namespace {

bool is_unicode_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Texts come from the JSON reader, so they are valid UTF-8.
bool is_blank(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (!is_unicode_white_space(c)) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::string join_ui_messages(const KratosError& error) {
  std::vector<const std::string*> texts;
  auto collect = [&](const std::vector<Message>& messages) {
    for (const auto& m : messages) texts.push_back(&m.text);
  };
  if (error.messages) collect(*error.messages);
  if (error.ui) {
    collect(error.ui->messages);
    for (const auto& node : error.ui->nodes) collect(node.messages);
  }
  if (texts.empty()) return "validation_error";

  std::string joined;
  for (const std::string* text : texts) {
    if (is_blank(*text)) continue;
    if (!joined.empty()) joined += "; ";
    joined += *text;
  }
  return joined;
}

}  // namespace vorn::auth
