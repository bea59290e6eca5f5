#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace vorn::config {

// The facility commands a page may call: each is granted to pages of the app's own
// scheme in the windows whose label matches one of the patterns. Pages from anywhere
// else get nothing.
struct CommandGrant {
  std::string command;                       // "plugin:window|set_focus"
  std::vector<std::string> window_patterns;  // globs over window labels
};

struct PermissionAuthority {
  std::vector<CommandGrant> grants;
  std::vector<std::string> opener_allowed_urls;  // globs over the whole URL

  // Whether the page of `window_label` may call `command` (`app_page` is false for any
  // page outside the app's own scheme); refused with "Command <command> not allowed by ACL".
  Status<> check_command(std::string_view command, std::string_view window_label, bool app_page) const;
  // Whether the opener may open `url` (its scheme compared case-insensitively); refused
  // with "Not allowed to open url <url>".
  Status<> check_open_url(std::string_view url) const;
};

// The grant of the window "main".
PermissionAuthority main_window_permissions();

}  // namespace vorn::config
