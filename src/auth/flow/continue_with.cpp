/*
 * Looks up follow-up actions in a flow reply, treating absent or wrongly shaped parts as nothing
 * found.
 */
#include "auth/flow/continue_with.h"

#include "auth/flow/reply_json.h"

namespace vorn::auth {

const nlohmann::json* first_continue_with(const nlohmann::json& reply, std::string_view action) {
  const nlohmann::json* items = member(reply, "continue_with");
  if (!items || !items->is_array()) return nullptr;
  for (const auto& item : *items) {
    // The result points into the reply, so the reply must outlive it and stay unmodified.
    if (string_member(item, "action") == action) return &item;
  }
  return nullptr;
}

std::optional<std::string> continue_with_flow_id(const nlohmann::json& item) {
  const nlohmann::json* flow = member(item, "flow");
  return flow ? string_member(*flow, "id") : std::nullopt;
}

}  // namespace vorn::auth
