/*
 * Decides which commands a window's page may call and which URLs may be opened, by matching
 * against allow lists. A static table of facilities and commands is flattened once into grants for
 * the window "main", and the checks then scan that PermissionAuthority without changing it. Both
 * checks share one glob matcher and refuse whatever no entry allows, so an empty authority refuses
 * everything.
 */
#include "config/main_window_permissions.h"

#include <algorithm>
#include <initializer_list>

namespace vorn::config {
namespace {

// The views point at string literals and the lists live as long as the static table.
// main_window_permissions copies them into strings, so its result does not depend on them.
struct FacilityGrant {
  std::string_view facility;
  std::initializer_list<std::string_view> commands;
};

// The default sets of the core facilities, dialogs, opener, OS information, process
// control, key-value store and updater, plus the single window and webview commands the
// front end needs. Nothing of the window-state facility: it works on its own.
const FacilityGrant kMainWindowGrant[] = {
    {"window",
     {"available_monitors", "close", "current_monitor", "cursor_position", "get_all_windows", "hide",
      "inner_position", "inner_size", "internal_toggle_maximize", "is_always_on_top", "is_closable", "is_decorated",
      "is_enabled", "is_focused", "is_fullscreen", "is_maximizable", "is_maximized", "is_minimizable", "is_minimized",
      "is_resizable", "is_visible", "minimize", "monitor_from_point", "outer_position", "outer_size",
      "primary_monitor", "scale_factor", "set_background_color", "set_focus", "set_min_size", "set_position",
      "set_size", "show", "start_dragging", "theme", "title", "toggle_maximize"}},
    {"webview",
     {"get_all_webviews", "internal_toggle_devtools", "set_webview_background_color", "webview_position",
      "webview_size"}},
    {"app", {"bundle_type", "identifier", "name", "register_listener", "remove_listener", "shell_version", "version"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"menu",
     {"append", "create_default", "get", "insert", "is_checked", "is_enabled", "items", "new", "popup", "prepend",
      "remove", "remove_at", "set_accelerator", "set_as_app_menu", "set_as_help_menu_for_nsapp", "set_as_window_menu",
      "set_as_windows_menu_for_nsapp", "set_checked", "set_enabled", "set_icon", "set_text", "text"}},
    {"path", {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory"}},
    {"resources", {"close"}},
    {"tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_menu", "set_show_menu_on_left_click",
      "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}},
    {"store",
     {"clear", "delete", "entries", "get", "get_store", "has", "keys", "length", "load", "reload", "reset", "save", "set",
      "values"}},
    {"updater", {"check", "download", "download_and_install", "install"}},
    {"dialog", {"ask", "confirm", "message", "open", "save"}},
    {"opener", {"open_url", "reveal_item_in_dir"}},
    {"os", {"arch", "exe_extension", "family", "locale", "os_type", "platform", "version"}},
    {"process", {"exit", "restart"}},
};

// Globs over the whole URL, compared after its scheme is folded, so the schemes here must be in
// lower case. A "file:" URL matches none of them and is refused.
const std::initializer_list<std::string_view> kOpenerAllowedUrls = {"mailto:*", "tel:*", "http://*", "https://*"};

// The scheme (up to the first ':') in lower case, the rest as given.
std::string with_lower_case_scheme(std::string_view url) {
  std::string normalised(url);
  const auto colon = normalised.find(':');
  std::transform(normalised.begin(), colon == std::string::npos ? normalised.begin() : normalised.begin() + colon,
                 normalised.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return normalised;
}

// '*' matches any run of characters (also none, also "/"); everything else matches itself.
bool glob_matches(std::string_view pattern, std::string_view text) {
  // Greedy matching with backtracking to the last '*'.
  std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
  // For "a*bc" against "abbc", the star first takes nothing, "b" matches and "c" fails on the
  // second "b". The star then takes one character, and "bc" matches the rest.
  while (t < text.size()) {
    // Tested before the literal comparison, so a star in the pattern stays a wildcard even when
    // the text has a star at that place.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      // Lets the last star take one more character and retries what follows it. Going back to an
      // earlier star is not needed, since the last one can absorb whatever that star would have
      // taken.
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The text is used up here, so the pattern must be too, apart from trailing stars. This is what
  // makes a match cover the whole text and not just a prefix.
  return p == pattern.size();
}

}  // namespace

Status<> PermissionAuthority::check_command(std::string_view command, std::string_view window_label,
                                            bool app_page) const {
  // With app_page false the grants are not even searched. The command must be equal byte for byte;
  // globs apply to window labels alone, and a grant with no patterns allows no window.
  const bool granted = app_page && std::any_of(grants.begin(), grants.end(), [&](const CommandGrant& grant) {
    return grant.command == command &&
           std::any_of(grant.window_patterns.begin(), grant.window_patterns.end(),
                       [&](const std::string& pattern) { return glob_matches(pattern, window_label); });
  });
  if (granted) return success();
  return Status<>::failure("Command " + std::string(command) + " not allowed by ACL");
}

Status<> PermissionAuthority::check_open_url(std::string_view url) const {
  // The folded copy serves the matching only; the refusal quotes the URL as the caller wrote it.
  const std::string normalised = with_lower_case_scheme(url);
  if (std::any_of(opener_allowed_urls.begin(), opener_allowed_urls.end(),
                  [&](const std::string& pattern) { return glob_matches(pattern, normalised); }))
    return success();
  return Status<>::failure("Not allowed to open url " + std::string(url));
}

// Joins facility and command as "plugin:window|close", the form check_command compares with. The
// pattern "main" has no star, so it matches that label exactly.
PermissionAuthority main_window_permissions() {
  PermissionAuthority authority;
  for (const FacilityGrant& facility : kMainWindowGrant)
    for (std::string_view command : facility.commands)
      authority.grants.push_back(
          {"plugin:" + std::string(facility.facility) + "|" + std::string(command), {std::string("main")}});
  authority.opener_allowed_urls.assign(kOpenerAllowedUrls.begin(), kOpenerAllowedUrls.end());
  return authority;
}

}  // namespace vorn::config
