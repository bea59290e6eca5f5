/*
 * Parses reply bodies with the JSON library's exceptions turned off and looks members up in the
 * result. The free reading and the record reading differ only in what a repeated key does. Lookups
 * answer nothing for a missing member, so callers can walk down a reply step by step.
 */
#include "auth/flow/reply_json.h"

#include <set>
#include <string>
#include <vector>

namespace vorn::auth {

using nlohmann::json;

std::optional<json> parse_reply_value(std::string_view body) {
  json value = json::parse(body.begin(), body.end(), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<json> parse_reply_record(std::string_view body) {
  // The DOM keeps one value per key, so repeated keys are caught while parsing.
  std::vector<std::set<std::string>> open_objects;
  bool repeated_key = false;
  auto watch = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) {
      open_objects.emplace_back();
    } else if (event == json::parse_event_t::object_end) {
      open_objects.pop_back();
    } else if (event == json::parse_event_t::key) {
      // The last set belongs to the innermost open object: {"a":1,"b":{"a":2}} passes because each
      // "a" lands in its own set, {"a":1,"a":2} does not.
      if (!open_objects.back().insert(parsed.get<std::string>()).second) repeated_key = true;
    }
    return true;
  };
  json value = json::parse(body.begin(), body.end(), watch, false);
  if (value.is_discarded() || repeated_key) return std::nullopt;
  return value;
}

const json* member(const json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  auto it = value.find(key);
  return it == value.end() ? nullptr : &*it;
}

std::optional<std::string> string_member(const json& value, std::string_view key) {
  const json* found = member(value, key);
  if (!found || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace vorn::auth
