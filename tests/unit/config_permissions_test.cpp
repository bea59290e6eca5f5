/*
 * Checks the permission table of the main window through its two questions: may this window run a
 * command, and may this URL be opened. Both answers are a status that is either fine or carries
 * the refusal text, and outcome() turns it into one string for comparison. The exact refusal texts
 * are therefore part of what these tests fix.
 */
#include <gtest/gtest.h>

#include "config/main_window_permissions.h"

namespace vorn::config {
namespace {

// Folds success and failure into one string, so a single comparison checks the decision and the
// message, and a failed test prints the reason.
std::string outcome(const Status<>& status) { return status ? "allowed" : status.error(); }

TEST(MainWindowPermissions, GrantsTheFacilityCommandsOfTheMainWindowOnly) {
  const PermissionAuthority permissions = main_window_permissions();
  // The total catches a grant that is added or dropped without appearing in the lists below, so it
  // has to change with the table.
  EXPECT_EQ(permissions.grants.size(), 134u);

  for (const char* granted : {
           "plugin:window|set_focus", "plugin:window|toggle_maximize",
           "plugin:window|inner_size", "plugin:window|start_dragging", "plugin:window|set_background_color",
           "plugin:webview|set_webview_background_color", "plugin:event|listen", "plugin:event|emit_to",
           "plugin:app|version", "plugin:resources|close", "plugin:store|load", "plugin:store|save",
           "plugin:updater|download_and_install", "plugin:dialog|confirm", "plugin:opener|open_url",
           "plugin:os|os_type", "plugin:os|locale", "plugin:process|restart", "plugin:menu|popup",
       })
    EXPECT_EQ(outcome(permissions.check_command(granted, "main", true)), "allowed") << granted;

  // The list mixes commands of plugins that do have grants, an unknown plugin, a name with no
  // plugin prefix, and near misses with a capital letter or a trailing space. The last two show
  // that names are compared exactly, with no trimming or case folding.
  for (const char* refused : {
           "plugin:window|maximize", "plugin:window|unminimize", "plugin:window|set_title", "plugin:window|create", "plugin:window|set_icon",
           "plugin:webview|create_webview_window", "plugin:app|default_window_icon", "plugin:opener|open_path",
           "plugin:os|hostname", "plugin:window-state|save_window_state", "plugin:window-state|restore_state",
           "plugin:devtools|open", "plugin:nothing|here", "api_fetch", "plugin:window|Show", "plugin:window|show ",
       })
    EXPECT_EQ(outcome(permissions.check_command(refused, "main", true)),
              std::string("Command ") + refused + " not allowed by ACL");
}

TEST(MainWindowPermissions, GivesNothingToOtherWindowsOrOutsidePages) {
  const PermissionAuthority permissions = main_window_permissions();
  EXPECT_EQ(outcome(permissions.check_command("plugin:window|show", "settings", true)),
            "Command plugin:window|show not allowed by ACL");
  // Here the label is right and only the last argument differs, so the label alone is not enough
  // to get a command through.
  EXPECT_EQ(outcome(permissions.check_command("plugin:window|show", "main", false)),
            "Command plugin:window|show not allowed by ACL");
}

TEST(MainWindowPermissions, TheOpenerOpensMailPhoneAndWebAddressesOnly) {
  const PermissionAuthority permissions = main_window_permissions();
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://vorn.example/terms", true},
      {"http://127.0.0.1:8080/a?b=c", true},
      {"HTTPS://vorn.example/", true},
      {"mailto:support@vorn.example", true},
      {"tel:+10000000000", true},
      {"file:///etc/passwd", false},
      {"/etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://vorn.example/", false},
      {"app://localhost/index.html", false},
      {"https:/vorn.example", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(outcome(permissions.check_open_url(c.url)),
              c.allowed ? std::string("allowed") : std::string("Not allowed to open url ") + c.url)
        << c.url;
}

}  // namespace
}  // namespace vorn::config
