/*
 * Checks the tray from set-up to user action, together with the two commands that report a ready
 * quit and change the tray image. Set-up stores the tray and its callbacks in a recording handle;
 * the tests then call those callbacks, or the event functions directly, and compare the handle's
 * log with the exact lines expected. A last test reads the headers of the embedded images.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "app/setup_hook.h"
#include "app/tray_icons/set_tray_icon.h"
#include "app/tray_icons/tray_image_bytes.h"
#include "config/default_icon.h"
#include "unit/support/recording_app_handle.h"

namespace vorn {
namespace {

using Log = std::vector<std::string>;

TEST(TraySetupHook, CreatesMainTrayWithTheWindowIconAndTheMenu) {
  testing::RecordingAppHandle app;
  const config::RgbaImage icon = config::default_window_icon();
  ASSERT_TRUE(setup_hook(app, icon).ok());

  ASSERT_EQ(app.trays.size(), 1u);
  const TrayIconSpec& tray = app.trays[0];
  EXPECT_EQ(tray.id, "main-tray");
  EXPECT_EQ(tray.image.rgba, icon.rgba);
  std::vector<std::pair<std::string, std::string>> menu;
  // Flattening the items to id and text lets one comparison cover their number, order and wording.
  for (const TrayMenuItem& item : tray.menu) menu.emplace_back(item.id, item.text);
  EXPECT_EQ(menu, (std::vector<std::pair<std::string, std::string>>{
                      {"open", "Открыть Vorn"}, {"settings", "Настройки"}, {"", ""}, {"quit", "Выход"}}));

  // The first two log lines come from the settings item and the third from the click, so set-up
  // itself must log nothing.
  tray.on_menu(app, "settings");
  tray.on_icon(app, TrayIconEvent::LeftClick);
  EXPECT_EQ(app.log, (Log{"show_main_window", "emit tray:open-settings null", "show_main_window"}));
}

using Menu = std::vector<std::pair<std::string, std::string>>;

Menu menu_of(const TrayIconSpec& tray) {
  Menu menu;
  for (const TrayMenuItem& item : tray.menu) menu.emplace_back(item.id, item.text);
  return menu;
}

TEST(TraySetupHook, TheMenuAndTheNotificationActionFollowTheInterfaceLanguage) {
  const Menu russian = {{"open", "Открыть Vorn"}, {"settings", "Настройки"}, {"", ""}, {"quit", "Выход"}};
  const Menu english = {{"open", "Open Vorn"}, {"settings", "Settings"}, {"", ""}, {"quit", "Quit"}};
  testing::RecordingAppHandle app;
  app.language = "en";
  ASSERT_TRUE(setup_hook(app, config::default_window_icon()).ok());
  ASSERT_EQ(app.trays.size(), 1u);
  EXPECT_EQ(menu_of(app.trays[0]), english);
  EXPECT_EQ(app.notification_open_label, "Open Vorn");
  // Calling an empty std::function throws, so the test stops here if no listener was registered.
  ASSERT_TRUE(app.language_listener);

  // Recorded later by the page, without a restart; anything unknown is the first language.
  const std::pair<std::string, const Menu*> switches[] = {{"ru", &russian}, {"en", &english}, {"de", &russian}, {"", &russian}};
  // The order matters: `de` follows `en`, so the fallback has to change the menu back to Russian
  // and can't pass by leaving it alone.
  for (const auto& [language, menu] : switches) {
    app.language_listener(app, language);
    EXPECT_EQ(menu_of(app.trays[0]), *menu) << '"' << language << '"';
    // The notification label has to equal the text of the first menu item, `open`, in either
    // language.
    EXPECT_EQ(app.notification_open_label, menu->front().second) << '"' << language << '"';
  }
  // The tray's callback still works after its menu was replaced, and the log shows that the
  // language switches added no lines.
  app.trays[0].on_menu(app, "settings");
  EXPECT_EQ(app.log, (Log{"show_main_window", "emit tray:open-settings null"}));
}

TEST(TraySetupHook, AMissingWindowIconStopsTheSetUp) {
  testing::RecordingAppHandle app;
  auto result = setup_hook(app, std::nullopt);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "the configuration has no default window icon");
  EXPECT_TRUE(app.trays.empty());
}

TEST(TraySetupHook, MenuItemsActByExactId) {
  const std::pair<std::string, Log> cases[] = {
      {"open", {"show_main_window"}},
      {"settings", {"show_main_window", "emit tray:open-settings null"}},
      {"quit", {"exit 0"}},
      {"Open", {}},
      {"quit ", {}},
      {"", {}},
  };
  for (const auto& [id, log] : cases) {
    // A new handle for each case keeps the log free of earlier lines. `Open` and `quit ` with its
    // trailing space show that ids are neither case-folded nor trimmed.
    testing::RecordingAppHandle app;
    on_tray_menu_event(app, id);
    EXPECT_EQ(app.log, log) << '"' << id << '"';
  }
}

TEST(TraySetupHook, OnlyALeftClickBringsTheWindowForward) {
  for (TrayIconEvent event : {TrayIconEvent::LeftClick, TrayIconEvent::DoubleClick, TrayIconEvent::MiddleClick,
                              TrayIconEvent::ContextMenu}) {
    testing::RecordingAppHandle app;
    on_tray_icon_event(app, event);
    EXPECT_EQ(app.log, event == TrayIconEvent::LeftClick ? Log{"show_main_window"} : Log{});
  }
}

// The page's answer to "app:quitting" reaches the waiting quit, on the main thread that runs it.
TEST(QuitReady, ThePageAnswerReachesTheApplicationOnTheMainThread) {
  testing::RecordingAppHandle app;
  ASSERT_TRUE(quit_ready(app).ok());
  // The handle runs posted tasks inside the call, so the line is already in the log whether the
  // command posts or calls directly.
  EXPECT_EQ(app.log, (Log{"page_quit_ready"}));
  EXPECT_EQ(find_command("quit_ready")->runs, CommandRuns::Inline);
}

TEST(SetTrayIcon, ChoosesTheImageByExactName) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"mic-on", kMicOnPng}, {"mic-off", kMicOffPng}, {"default", kLogoPng}, {"", kLogoPng}, {"MIC-ON", kLogoPng},
  };
  for (const auto& [name, png] : cases) {
    testing::RecordingAppHandle app;
    // No tray was added here; the handle records the image under whatever id it is given.
    ASSERT_TRUE(set_tray_icon(app, name).ok());
    ASSERT_EQ(app.tray_images.size(), 1u);
    EXPECT_EQ(app.tray_images[0].first, "main-tray");
    EXPECT_TRUE(app.tray_images[0].second == png) << '"' << name << '"';
  }
  EXPECT_EQ(find_command("set_tray_icon")->runs, CommandRuns::Inline);
}

TEST(SetTrayIcon, TheImagesAre32By32RgbaPng) {
  for (std::string_view png : {kMicOnPng, kMicOffPng, kLogoPng}) {
    // The PNG signature takes 8 bytes and the IHDR chunk 4 + 4 + 13 + 4 = 25, together 33. A
    // longer image also keeps the fixed offsets below in range.
    ASSERT_GT(png.size(), 33u);
    // The length is given because the literal contains zero bytes, which would otherwise end it
    // early. The byte 0x0d is 13, the size of the IHDR data.
    EXPECT_EQ(png.substr(0, 16), std::string_view("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    // PNG stores numbers with the high byte first: 00 00 00 20 gives 32. The cast to uint8_t keeps
    // bytes above 0x7f from being sign-extended.
    auto number = [&](std::size_t at) {
      return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
             uint32_t(uint8_t(png[at + 2])) << 8 | uint8_t(png[at + 3]);
    };
    EXPECT_EQ(number(16), 32u);                // width
    EXPECT_EQ(number(20), 32u);                // height
    EXPECT_EQ(png[24], 8);                     // bits per sample
    EXPECT_EQ(png[25], 6);                     // RGBA
  }
}

}  // namespace
}  // namespace vorn
