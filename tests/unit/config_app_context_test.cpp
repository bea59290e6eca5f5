/*
 * Checks the context that build_app_context() assembles: window settings, icon, package data,
 * permissions and updater settings. Each test builds its own context and compares it with
 * literals, so a changed version or window size has to be changed here as well. The size checks
 * before an index and the icon check before its first use are ASSERTs, so an absent window, icon
 * or endpoint ends the test instead of reading past the data.
 */
#include <gtest/gtest.h>

#include <regex>

#include "config/app_context.h"
#include "core/update/minisign.h"

namespace vorn::config {
namespace {

TEST(AppContext, HoldsTheBuiltInConfiguration) {
  const AppContext context = build_app_context();
  EXPECT_EQ(context.product_name, "vorn");
  EXPECT_EQ(context.version, "0.2.37");
  // A reverse-domain setting: three labels.
  EXPECT_TRUE(std::regex_match(context.identifier, std::regex(R"([a-z0-9-]+\.[a-z0-9-]+\.[a-z0-9-]+)")))
      << context.identifier;

  ASSERT_EQ(context.windows.size(), 1u);
  const WindowConfig& main = context.windows[0];
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.url, "index.html");
  EXPECT_EQ(main.title, "Vorn");
  EXPECT_EQ(std::pair(main.width, main.height), std::pair(1280.0, 800.0));
  EXPECT_EQ(std::pair(main.min_width, main.min_height), std::pair(511.0, 640.0));
  EXPECT_FALSE(main.visible);
  EXPECT_FALSE(main.decorations);
  EXPECT_FALSE(main.drag_drop_enabled);
  EXPECT_EQ(main.background_rgb, 0x262626u);
  EXPECT_TRUE(main.devtools);

  ASSERT_TRUE(context.default_window_icon);
  EXPECT_EQ(context.default_window_icon->width, 32u);
  EXPECT_EQ(context.default_window_icon->height, 32u);
  // 32 by 32 pixels with 4 bytes each for red, green, blue and alpha make 4096 bytes.
  EXPECT_EQ(context.default_window_icon->rgba.size(), 4096u);

  EXPECT_EQ(context.package.name, "vorn");
  EXPECT_EQ(context.package.version.to_string(), "0.2.37");
  EXPECT_EQ(context.package.code_package, "vorn");
  EXPECT_GT(context.assets.size(), 0u);
  EXPECT_FALSE(context.permissions.grants.empty());
}

TEST(AppContext, PointsTheUpdaterAtOneFeedAndAKeyItCanRead) {
  const auto updater = build_app_context().updater;
  ASSERT_EQ(updater.endpoints.size(), 1u);
  EXPECT_TRUE(updater.endpoints[0].ends_with("/desktop/latest.json")) << updater.endpoints[0];
  EXPECT_EQ(updater.pubkey.size(), 152u);
  // The length alone would accept a damaged key of the same size; parsing shows that the text
  // really decodes to a key.
  EXPECT_TRUE(update::parse_minisign_public_key(updater.pubkey));
  EXPECT_EQ(updater.windows_install_mode, "passive");
}

}  // namespace
}  // namespace vorn::config
