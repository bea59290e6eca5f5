/*
 * Reads the held session from the identity server and reduces the reply to an id and two flags.
 * Without a token it fails before sending anything. Only a missing identity id makes the reduction
 * fail; absent or oddly typed flags count as false.
 */
#include "auth/commands/whoami.h"

#include <utility>

#include "auth/flow/identity_requests.h"
#include "auth/flow/reply_json.h"

namespace vorn::auth {

namespace {

using nlohmann::json;

// Strict on type: a missing member, the string "true" or the number 1 all give false.
bool is_true(const json* value) { return value && value->is_boolean() && value->get<bool>(); }

// Only the first address counts; any of its three marks makes it verified.
bool first_address_verified(const json& identity) {
  const json* addresses = member(identity, "verifiable_addresses");
  if (!addresses || !addresses->is_array() || addresses->empty()) return false;
  const json& first = addresses->front();
  const json* verified_at = member(first, "verified_at");
  // The marks are independent: {"verified": false, "status": "completed"} still counts as
  // verified. For verified_at, being a string is enough and its content is not examined.
  return is_true(member(first, "verified")) || string_member(first, "status") == "completed" ||
         (verified_at && verified_at->is_string());
}

}  // namespace

void to_json(nlohmann::ordered_json& out, const WhoAmI& who) {
  // The ordered JSON type keeps insertion order, so the order of this list is the order written
  // out.
  out = {{"identity_id", who.identity_id}, {"active", who.active}, {"email_verified", who.email_verified}};
}

Result<WhoAmI> who_am_i_from_session(const json& session) {
  const json* identity = member(session, "identity");
  auto id = identity ? string_member(*identity, "id") : std::nullopt;
  // Returning here also guarantees that identity is not null when it is dereferenced below.
  if (!id) return Result<WhoAmI>::failure("missing identity.id");
  return WhoAmI{*id, is_true(member(session, "active")), first_address_verified(*identity)};
}

Result<WhoAmI> whoami(AppState& state) {
  auto token = state.session.get_token();
  if (!token) return Result<WhoAmI>::failure("not_authenticated");
  auto session = read_session(state, *token);
  if (!session) return Result<WhoAmI>::failure(std::move(session).error());
  return who_am_i_from_session(session.value());
}

}  // namespace vorn::auth
