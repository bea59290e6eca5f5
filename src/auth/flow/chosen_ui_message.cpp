/*
 * Selects one message from a flow reply, preferring an error over whatever comes first.
 */
#include "auth/flow/chosen_ui_message.h"

#include <algorithm>

#include "auth/flow/reply_json.h"

namespace vorn::auth {

std::optional<std::string> chosen_ui_message(const nlohmann::json& reply) {
  const nlohmann::json* ui = member(reply, "ui");
  const nlohmann::json* messages = ui ? member(*ui, "messages") : nullptr;
  if (!messages || !messages->is_array() || messages->empty()) return std::nullopt;
  // For an "info" item followed by an "error" item, the second is chosen. If the chosen item has
  // no text, no other item is tried.
  auto error = std::find_if(messages->begin(), messages->end(),
                            [](const nlohmann::json& item) { return string_member(item, "type") == "error"; });
  return string_member(error != messages->end() ? *error : messages->front(), "text");
}

}  // namespace vorn::auth
