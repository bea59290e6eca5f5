#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vorn::auth {

// Records read from the identity server's replies. Each is read from an object by key or
// from an array by position; unlisted keys are ignored, a listed key of another JSON type
// makes the reply unreadable (readers answer none), and so does an unreadable inner record.

struct Message {
  std::string text;  // absent: ""
};

struct Node {
  std::vector<Message> messages;  // messages of one field
};

struct UiObj {
  std::vector<Message> messages;  // messages of the whole form
  std::vector<Node> nodes;
};

// The body of a reply with status 400.
struct KratosError {
  std::optional<std::vector<Message>> messages;
  std::optional<UiObj> ui;
};

struct Session {
  std::string id;
};

// The success reply of a login or re-authentication.
struct LoginRegOk {
  std::optional<Session> session;
  std::optional<std::string> session_token;
};

struct Ui {
  std::string action;  // where the flow is submitted
};

// The reply to a flow creation.
struct FlowInit {
  std::string id;
  Ui ui;
};

std::optional<FlowInit> read_flow_init(const nlohmann::json& value);
std::optional<LoginRegOk> read_login_reg_ok(const nlohmann::json& value);
std::optional<KratosError> read_kratos_error(const nlohmann::json& value);

// The body of a login or re-authentication success reply; none when it is not a LoginRegOk.
std::optional<LoginRegOk> read_login_reg_ok_body(std::string_view body);

// The body of a status-400 reply; anything unreadable counts as an empty KratosError.
KratosError read_kratos_error_body(std::string_view body);

}  // namespace vorn::auth
