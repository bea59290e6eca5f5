/*
 * Builds typed records from parsed JSON, each reader passing inner values to the reader of the
 * inner record, so one unreadable value in a listed field fails the outermost reader too. Field
 * pointers come back in the order of the names given and point into the JSON value, which must
 * outlive them. The two body readers parse first, refusing repeated keys, and part ways on
 * failure: a success reply gives none, an error reply an empty record.
 */
#include "auth/flow/reply_records.h"

#include <array>
#include <cstddef>

#include "auth/flow/reply_json.h"
#include "auth/json/record_fields.h"

namespace vorn::auth {

using nlohmann::json;

namespace {

// The reader's own texts never reach a caller: an unreadable reply is just none here.
template <std::size_t N>
std::optional<std::array<const json*, N>> record_fields(const json& value, std::string_view record,
                                                        const std::array<const char*, N>& names) {
  // With the names {"id", "ui"}, the array ["x"] gives one pointer and one nullptr, while an array
  // of three is refused.
  auto found = json_record::fields(value, record, names, json_record::ArrayForm::AtMost);
  if (!found) return std::nullopt;
  return found.value();
}

// For optional fields, where null means the same as a missing key.
bool absent_or_null(const json* field) { return field == nullptr || field->is_null(); }

// A list whose items are read by `read`; false when it is not an array or an item is unreadable.
template <class T, class Read>
bool read_list(const json& field, std::vector<T>& out, Read read) {
  if (!field.is_array()) return false;
  for (const json& item : field) {
    auto record = read(item);
    // `out` may already hold earlier items here; the callers drop the whole record on false.
    if (!record) return false;
    out.push_back(std::move(*record));
  }
  return true;
}

// A list that defaults to empty when absent; null is unreadable.
template <class T, class Read>
bool read_defaulted_list(const json* field, std::vector<T>& out, Read read) {
  return field == nullptr || read_list(*field, out, read);
}

std::optional<Message> read_message(const json& value) {
  auto f = record_fields<1>(value, "Message", {"text"});
  if (!f) return std::nullopt;
  Message message;
  // Only a missing text keeps the "" default; null is not a string and makes the message
  // unreadable.
  if (auto* text = (*f)[0]) {
    if (!text->is_string()) return std::nullopt;
    message.text = text->get<std::string>();
  }
  return message;
}

std::optional<Node> read_node(const json& value) {
  auto f = record_fields<1>(value, "Node", {"messages"});
  Node node;
  if (!f || !read_defaulted_list((*f)[0], node.messages, read_message)) return std::nullopt;
  return node;
}

std::optional<UiObj> read_ui_obj(const json& value) {
  auto f = record_fields<2>(value, "UiObj", {"messages", "nodes"});
  UiObj ui;
  if (!f || !read_defaulted_list((*f)[0], ui.messages, read_message) ||
      !read_defaulted_list((*f)[1], ui.nodes, read_node)) {
    return std::nullopt;
  }
  return ui;
}

std::optional<Session> read_session(const json& value) {
  auto f = record_fields<1>(value, "Session", {"id"});
  // The id is required, so {} is no Session.
  if (!f || !(*f)[0] || !(*f)[0]->is_string()) return std::nullopt;
  return Session{(*f)[0]->get<std::string>()};
}

std::optional<Ui> read_ui(const json& value) {
  auto f = record_fields<1>(value, "Ui", {"action"});
  if (!f || !(*f)[0] || !(*f)[0]->is_string()) return std::nullopt;
  return Ui{(*f)[0]->get<std::string>()};
}

}  // namespace

std::optional<FlowInit> read_flow_init(const json& value) {
  auto f = record_fields<2>(value, "FlowInit", {"id", "ui"});
  // A null `ui` passes this test but fails in read_ui, being neither object nor array.
  if (!f || !(*f)[0] || !(*f)[0]->is_string() || !(*f)[1]) return std::nullopt;
  auto ui = read_ui(*(*f)[1]);
  if (!ui) return std::nullopt;
  return FlowInit{(*f)[0]->get<std::string>(), std::move(*ui)};
}

std::optional<LoginRegOk> read_login_reg_ok(const json& value) {
  auto f = record_fields<2>(value, "LoginRegOk", {"session", "session_token"});
  if (!f) return std::nullopt;
  LoginRegOk reply;
  // {} and {"session": null} both leave the session empty, but {"session": {}} fails the whole
  // reply because the inner id is missing.
  if (!absent_or_null((*f)[0])) {
    reply.session = read_session(*(*f)[0]);
    if (!reply.session) return std::nullopt;
  }
  if (!absent_or_null((*f)[1])) {
    if (!(*f)[1]->is_string()) return std::nullopt;
    reply.session_token = (*f)[1]->get<std::string>();
  }
  return reply;
}

std::optional<KratosError> read_kratos_error(const json& value) {
  auto f = record_fields<2>(value, "KratosError", {"messages", "ui"});
  if (!f) return std::nullopt;
  KratosError error;
  if (!absent_or_null((*f)[0])) {
    // Created before reading, so [] stays a present but empty list, distinct from an absent one.
    error.messages.emplace();
    if (!read_list(*(*f)[0], *error.messages, read_message)) return std::nullopt;
  }
  if (!absent_or_null((*f)[1])) {
    error.ui = read_ui_obj(*(*f)[1]);
    if (!error.ui) return std::nullopt;
  }
  return error;
}

std::optional<LoginRegOk> read_login_reg_ok_body(std::string_view body) {
  auto value = parse_reply_record(body);
  return value ? read_login_reg_ok(*value) : std::nullopt;
}

KratosError read_kratos_error_body(std::string_view body) {
  auto value = parse_reply_record(body);
  if (!value) return {};
  return read_kratos_error(*value).value_or(KratosError{});
}

}  // namespace vorn::auth
