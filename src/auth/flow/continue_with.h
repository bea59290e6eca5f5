#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vorn::auth {

// The first item of the reply's `continue_with` list whose `action` is exactly `action`;
// nullptr when the list is missing or not an array, or no item asks for that action.
const nlohmann::json* first_continue_with(const nlohmann::json& reply, std::string_view action);

// The text of an item's `flow`.`id`.
std::optional<std::string> continue_with_flow_id(const nlohmann::json& item);

}  // namespace vorn::auth
