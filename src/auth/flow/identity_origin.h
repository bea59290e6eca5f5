#pragma once

#include <string_view>

namespace vorn::auth {

// The failure of a command whose flow action URL (from the page or from the identity
// server's reply) points anywhere but the identity server: the session token and the
// user's secrets go only to AUTH_URL's origin, and no token from another origin is kept.
inline constexpr std::string_view kInvalidFlowAction = "invalid_flow_action";

// Whether `url` is an absolute http(s) URL with the same scheme, host and port as
// `auth_url` (scheme and host compared without regard to case; an omitted port is the
// scheme's default).
bool on_identity_server(std::string_view url, std::string_view auth_url);

}  // namespace vorn::auth
