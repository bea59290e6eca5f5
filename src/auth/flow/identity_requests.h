#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/flow/reply_records.h"
#include "core/http/http_client.h"
#include "core/result.h"
#include "core/state/app_state.h"

// The requests every identity flow is made of. Failures come back as the one string the
// command reports: the HTTP client's display text, or the identity server's messages.
namespace vorn::auth {

// Flow creation: GET of auth_url followed directly by `path` (with "Authorization: Bearer"
// when a token is given). A status from 400 to 599, or a body that is not a FlowInit, fails
// with the client's text; a flow whose action leaves the identity server fails with
// "invalid_flow_action".
Result<FlowInit> create_flow(AppState& state, std::string_view path,
                             const std::optional<std::string>& bearer_token = std::nullopt);

// Session read: GET of auth_url + "/sessions/whoami" with the token. A status from 400 to
// 599, or a body that is not JSON, fails with the client's text.
Result<nlohmann::json> read_session(AppState& state, const std::string& token);

struct Submission {
  std::string action;  // used verbatim
  nlohmann::json body;
  bool accept_json = true;
  std::optional<std::string> bearer_token;
  http::Method method = http::Method::Post;
};

// Flow submission: the body as compact JSON with "Content-Type: application/json".
// An action outside the identity server fails with "invalid_flow_action" and sends nothing;
// a request that cannot be sent fails with the client's text. Any status is a response; a
// submission that was redirected (an expired flow answered with 303 to a new one) is
// answered as 410 Gone with an empty body.
Result<http::Response> submit_flow(AppState& state, const Submission& submission);

// The default classification of a submission's reply: 400 fails with the identity server's
// messages, 401 to 599 with the client's status text; anything else is the response.
// A submission that failed already passes its failure on.
Result<http::Response> classify_submission(Result<http::Response> sent);

// "Unexpected {service} status: " followed by the status code and its standard phrase.
std::string unexpected_status(std::string_view service, uint16_t status);

}  // namespace vorn::auth
