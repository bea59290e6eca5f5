#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vorn::auth {

// A reply body read as a free JSON value; a key given twice keeps its last value.
// None when the body is not JSON.
std::optional<nlohmann::json> parse_reply_value(std::string_view body);

// A reply body about to be read as a typed record: a key given twice in any object makes
// it unreadable, as does a body that is not JSON.
std::optional<nlohmann::json> parse_reply_record(std::string_view body);

// The member `key` of a free reply value; nullptr when `value` is not an object or lacks it.
const nlohmann::json* member(const nlohmann::json& value, std::string_view key);

// The member `key` when it holds a string.
std::optional<std::string> string_member(const nlohmann::json& value, std::string_view key);

}  // namespace vorn::auth
