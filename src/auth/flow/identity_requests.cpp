/*
 * Carries the identity requests of the commands: a GET first creates a flow or reads a session,
 * then submit_flow sends the form to the flow's action URL and classify_submission can turn error
 * statuses into texts. Action URLs are checked against the identity server's origin both when a
 * flow is created and when it is submitted to. Transport failures and refused statuses reach
 * callers as plain error texts.
 */
#include "auth/flow/identity_requests.h"

#include <utility>

#include "auth/flow/identity_origin.h"
#include "auth/flow/join_ui_messages.h"
#include "auth/flow/reply_json.h"

namespace vorn::auth {

namespace {

using nlohmann::json;

// Adds nothing when there is no token. The header is also listed as sensitive, so the two entries
// must stay together.
void add_bearer(http::Request& request, const std::optional<std::string>& token) {
  if (!token) return;
  request.headers.push_back({"Authorization", "Bearer " + *token});
  request.sensitive_header_names.push_back("Authorization");
}

// Flattens the client's error to text, so it suits only callers that need not know the kind of
// failure.
Result<http::Response> send(AppState& state, const http::Request& request) {
  auto sent = state.http->send(request);
  if (!sent) return Result<http::Response>::failure(sent.error().to_string());
  return std::move(sent).value();
}

// The first request of a command: a GET whose error statuses fail with the client's text.
Result<http::Response> get_first(AppState& state, std::string_view path, const std::optional<std::string>& token) {
  http::Request request{.method = http::Method::Get, .url = state.auth_url + std::string(path)};
  add_bearer(request, token);
  auto response = send(state, request);
  // Statuses below 400 pass through, and the caller then judges the body.
  if (response && response.value().status >= 400 && response.value().status <= 599) {
    return Result<http::Response>::failure(http::status_error(response.value()).to_string());
  }
  return response;
}

}  // namespace

Result<FlowInit> create_flow(AppState& state, std::string_view path, const std::optional<std::string>& bearer_token) {
  auto response = get_first(state, path, bearer_token);
  if (!response) return Result<FlowInit>::failure(std::move(response).error());
  auto value = parse_reply_record(response.value().body);
  // An unreadable body and a record that is not a flow both end in the same decode error below.
  auto flow = value ? read_flow_init(*value) : std::nullopt;
  if (!flow) return Result<FlowInit>::failure(http::decode_error().to_string());
  // Checked before the flow is handed out, so a caller never gets an action URL on another origin.
  if (!on_identity_server(flow->ui.action, state.auth_url)) {
    return Result<FlowInit>::failure(std::string(kInvalidFlowAction));
  }
  return std::move(*flow);
}

Result<json> read_session(AppState& state, const std::string& token) {
  auto response = get_first(state, "/sessions/whoami", token);
  if (!response) return Result<json>::failure(std::move(response).error());
  auto value = parse_reply_value(response.value().body);
  if (!value) return Result<json>::failure(http::decode_error().to_string());
  return std::move(*value);
}

Result<http::Response> submit_flow(AppState& state, const Submission& submission) {
  // Repeated here because an action can also come straight from a command's argument, as in
  // verify_email, without passing through create_flow.
  if (!on_identity_server(submission.action, state.auth_url)) {
    return Result<http::Response>::failure(std::string(kInvalidFlowAction));
  }
  // The body is dumped compactly, and the replace handler substitutes invalid UTF-8; the default
  // handler would throw on such input.
  http::Request request{
      .method = submission.method,
      .url = submission.action,
      .headers = {{"Content-Type", "application/json"}},
      .body = submission.body.dump(-1, ' ', false, json::error_handler_t::replace),
  };
  if (submission.accept_json) request.headers.push_back({"Accept", "application/json"});
  add_bearer(request, submission.bearer_token);
  // An expired flow may be answered with 303 See Other to a new flow instead of 410 Gone.
  // The client follows redirects, so that reply arrives from another address than the
  // action, or the client refuses to take the form's secrets to another origin; either way
  // the flow is gone, and the caller sees the one form.
  const http::Response gone{.status = 410, .reason = "Gone", .url = submission.action};
  // Calls the client directly instead of the local send helper, because the error's kind is needed
  // to tell a refused redirect from other failures.
  auto sent = state.http->send(request);
  if (!sent && sent.error().kind == http::ErrorKind::Redirect) return gone;
  if (!sent) return Result<http::Response>::failure(sent.error().to_string());
  // Compares the text exactly: any difference between the final address and the action counts as a
  // redirect, even if the status is 200.
  if (sent.value().url != submission.action) return gone;
  return std::move(sent).value();
}

// Splits the outcomes: 400 yields the messages from the form's reply, 401 to 599 the client's
// status text, and anything else is passed on as accepted. A 410 made by submit_flow therefore
// becomes a status error here.
Result<http::Response> classify_submission(Result<http::Response> sent) {
  if (!sent) return sent;
  const http::Response& response = sent.value();
  if (response.status == 400) {
    return Result<http::Response>::failure(join_ui_messages(read_kratos_error_body(response.body)));
  }
  if (response.status >= 401 && response.status <= 599) {
    return Result<http::Response>::failure(http::status_error(response).to_string());
  }
  return sent;
}

// For service "verification" and status 500 the text starts "Unexpected verification status: 500
// ", followed by the standard phrase, not the one the server sent.
std::string unexpected_status(std::string_view service, uint16_t status) {
  return "Unexpected " + std::string(service) + " status: " + std::to_string(status) + " " +
         http::standard_reason_phrase(status);
}

}  // namespace vorn::auth
