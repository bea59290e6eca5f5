/*
 * Looks up one argument of a page call and turns every problem into the finished rejection text.
 * The readers first refuse a bytes payload, then look the key up in the JSON object, then check
 * the type; invalid_args wraps each message in the same frame. Values stay inside the call's JSON
 * until a reader copies the string out.
 */
#include "app/command_args.h"

namespace vorn {

namespace {

// Absent when the key is missing or the arguments are not an object.
const nlohmann::json* lookup(const CommandCall& call, std::string_view key) {
  // Arguments that are not an object are treated as having no keys, so the caller reports a
  // missing key.
  if (!call.args.is_object()) return nullptr;
  auto found = call.args.find(key);
  return found == call.args.end() ? nullptr : &*found;
}

std::string bytes_payload(const CommandCall& call, std::string_view key) {
  return invalid_args(call, key,
                      "command " + call.name + " expected a value for key " + std::string(key) +
                          " but the IPC call used a bytes payload");
}

std::string not_a_string(const CommandCall& call, std::string_view key, const nlohmann::json& value) {
  return invalid_args(call, key, std::string("invalid type: ") + value.type_name() + ", expected a string");
}

}  // namespace

// For key "email" of "login" the text starts "invalid args `email` for command `login`: ",
// followed by the message.
std::string invalid_args(const CommandCall& call, std::string_view key, std::string_view message) {
  std::string text = "invalid args `";
  text.append(key).append("` for command `").append(call.name).append("`: ").append(message);
  return text;
}

// The pointer leads into call.args, so it is valid only while the call lives and its arguments are
// unchanged. A JSON null counts as present: read_text then fails with "invalid type: null,
// expected a string", not with a missing key.
Result<const nlohmann::json*> find_argument(const CommandCall& call, std::string_view key) {
  using Found = Result<const nlohmann::json*>;
  if (call.bytes_payload) return Found::failure(bytes_payload(call, key));
  const nlohmann::json* value = lookup(call, key);
  if (value == nullptr) {
    return Found::failure(invalid_args(call, key, "command " + call.name + " missing required key " + std::string(key)));
  }
  return value;
}

Result<std::string> read_text(const CommandCall& call, std::string_view key) {
  auto value = find_argument(call, key);
  if (!value) return Result<std::string>::failure(std::move(value).error());
  if (!value.value()->is_string()) return Result<std::string>::failure(not_a_string(call, key, *value.value()));
  return value.value()->get<std::string>();
}

Result<std::optional<std::string>> read_optional_text(const CommandCall& call, std::string_view key) {
  using Read = Result<std::optional<std::string>>;
  // find_argument is not used here because it rejects a missing key, which this reader accepts;
  // the payload check is therefore repeated.
  if (call.bytes_payload) return Read::failure(bytes_payload(call, key));
  const nlohmann::json* value = lookup(call, key);
  if (value == nullptr || value->is_null()) return std::optional<std::string>();
  if (!value->is_string()) return Read::failure(not_a_string(call, key, *value));
  return std::optional<std::string>(value->get<std::string>());
}

}  // namespace vorn
