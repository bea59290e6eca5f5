#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The texts of the page bridge that both ends and the error answers rely on.
namespace vorn::shell::protocol {

// Name of the one object on the web channel (the page script reads it from its settings).
inline constexpr std::string_view kBridgeObject = "bridge";
// Facility commands are "plugin:<facility>|<command>"; every other name is the app's own.
inline constexpr std::string_view kFacilityPrefix = "plugin:";

inline bool is_facility_command(std::string_view name) { return name.starts_with(kFacilityPrefix); }

// JSON text for the page; broken UTF-8 (from anywhere) is replaced rather than losing
// the message.
inline std::string json_text(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Answers carry JSON text both ways: the success value, or the error string as JSON.
inline std::string error_json(std::string_view text) { return json_text(text); }

inline std::string command_not_found(std::string_view name) {
  return "Command " + std::string(name) + " not found";
}

}  // namespace vorn::shell::protocol
