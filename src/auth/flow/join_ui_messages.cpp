/*
 * Flattens a parsed error reply into one line of text: pointers to the texts are gathered in order
 * first, then the ones that are not blank are joined.
 */
#include "auth/flow/join_ui_messages.h"

#include <string_view>
#include <vector>

#include "core/text/utf8.h"

namespace vorn::auth {

namespace {

// Texts come from the JSON reader, so they are valid UTF-8.
bool is_blank(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = utf8_step(text, at);
    if (!is_unicode_white_space(step.code_point)) return false;
    at += step.length;
  }
  return true;
}

}  // namespace

std::string join_ui_messages(const KratosError& error) {
  // Points into `error`, so no text is copied before the join.
  std::vector<const std::string*> texts;
  auto collect = [&](const std::vector<Message>& messages) {
    for (const auto& m : messages) texts.push_back(&m.text);
  };
  if (error.messages) collect(*error.messages);
  if (error.ui) {
    collect(error.ui->messages);
    for (const auto& node : error.ui->nodes) collect(node.messages);
  }
  // Tested before blanks are dropped: a reply whose only text is " " gives "", not this code.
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
