#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/command_call.h"
#include "shell/bridge_protocol.h"

// Reading a facility call's arguments and answering it.
namespace vorn::shell::facility {

inline void reply(CommandCall& call, const nlohmann::json& value = nullptr) {
  call.answer(true, protocol::json_text(value));
}

inline void refuse(CommandCall& call, std::string_view error) { call.answer(false, protocol::error_json(error)); }

// The argument `key` when present with the type T; nothing when missing or of another type.
template <class T>
std::optional<T> argument(const CommandCall& call, const char* key) {
  if (!call.args.is_object()) return std::nullopt;
  auto found = call.args.find(key);
  if (found == call.args.end()) return std::nullopt;
  if constexpr (std::is_same_v<T, std::string>) {
    if (!found->is_string()) return std::nullopt;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!found->is_boolean()) return std::nullopt;
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    if (!found->is_number_unsigned() || found->get<uint64_t>() > std::numeric_limits<T>::max()) return std::nullopt;
  } else if constexpr (std::is_integral_v<T>) {
    if (!found->is_number_integer()) return std::nullopt;
    const auto value = found->get<int64_t>();
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return std::nullopt;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!found->is_number()) return std::nullopt;
  }
  return found->get<T>();
}

// "<command>: the argument `<key>` is missing or invalid"
inline void refuse_argument(CommandCall& call, std::string_view key) {
  refuse(call, call.name + ": the argument `" + std::string(key) + "` is missing or invalid");
}

}  // namespace vorn::shell::facility
