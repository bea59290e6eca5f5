#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/command_call.h"
#include "core/result.h"

namespace vorn {

// Readers of one argument of a call, by its camelCase key. A failure is the call's whole
// rejection text: "invalid args `{key}` for command `{command}`: {message}".

// Required JSON string.
Result<std::string> read_text(const CommandCall& call, std::string_view key);

// Missing or null: none; a JSON string: the text.
Result<std::optional<std::string>> read_optional_text(const CommandCall& call, std::string_view key);

// A record decoded by its own rules; the decoder's failure text becomes the message.
template <class T>
using RecordDecoder = Result<T> (*)(const nlohmann::json&);

// The value under `key`, or the rejection for a missing key or a bytes payload.
Result<const nlohmann::json*> find_argument(const CommandCall& call, std::string_view key);

std::string invalid_args(const CommandCall& call, std::string_view key, std::string_view message);

template <class T>
Result<T> read_record(const CommandCall& call, std::string_view key, RecordDecoder<T> decode) {
  auto value = find_argument(call, key);
  if (!value) return Result<T>::failure(std::move(value).error());
  auto record = decode(*value.value());
  if (!record) return Result<T>::failure(invalid_args(call, key, record.error()));
  return record;
}

}  // namespace vorn
