#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"

// Reading a record from JSON: an object by key (other keys ignored) or an array by position.
// The failure texts are the ones the page sees for a bad command argument.
namespace vorn::json_record {

enum class ArrayForm {
  Exact,   // the array holds every field
  AtMost,  // a shorter array leaves the later fields absent
};

inline std::string missing_field(std::string_view name) { return "missing field `" + std::string(name) + "`"; }

inline std::string invalid_type(const nlohmann::json& value, std::string_view expected) {
  return std::string("invalid type: ") + value.type_name() + ", expected " + std::string(expected);
}

// The values of the record's fields in the order of `names`; an absent field is nullptr.
template <std::size_t N>
Result<std::array<const nlohmann::json*, N>> fields(const nlohmann::json& value, std::string_view record,
                                                    const std::array<const char*, N>& names, ArrayForm form) {
  using Fields = Result<std::array<const nlohmann::json*, N>>;
  const std::string expected = "struct " + std::string(record);
  std::array<const nlohmann::json*, N> found{};
  if (value.is_object()) {
    for (std::size_t i = 0; i < N; ++i) {
      auto it = value.find(names[i]);
      if (it != value.end()) found[i] = &*it;
    }
    return found;
  }
  if (!value.is_array()) return Fields::failure(invalid_type(value, expected));
  if (value.size() > N || (form == ArrayForm::Exact && value.size() != N)) {
    return Fields::failure("invalid length " + std::to_string(value.size()) + ", expected " + expected + " with " +
                           std::to_string(N) + " elements");
  }
  for (std::size_t i = 0; i < value.size(); ++i) found[i] = &value[i];
  return found;
}

}  // namespace vorn::json_record
