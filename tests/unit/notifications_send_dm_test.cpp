/*
 * Follows a notification from the command's arguments to the desktop and back. The picture is
 * decoded from the data URI and stored as a file, and the notification carries its path. The
 * recording app handle keeps what was shown together with the click and close callbacks, so the
 * tests call these by hand. A picture that cannot be used does not stop the notification, while a
 * refusal by the notification service is returned as the error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/command_table.h"
#include "notifications/commands/send_dm_notification.h"
#include "unit/support/fake_token_store.h"
#include "unit/support/recording_app_handle.h"
#include "unit/support/scratch_folder.h"

namespace vorn::notifications {
namespace {

namespace fs = std::filesystem;

using testing::read_file;

class SendDmNotification : public ::testing::Test {
 protected:
  void SetUp() override { app_.data_dir = root_.string(); }

  fs::path icon_path(const std::string& name) const { return root_ / "dm-icons" / name; }

  testing::ScratchFolder scratch_;
  const fs::path& root_ = scratch_.path();
  testing::RecordingAppHandle app_;
};

TEST_F(SendDmNotification, ShowsTitleAndBodyWithThePictureWhenItDecodes) {
  struct Case {
    std::optional<std::string> data_uri;
    std::optional<std::string> stored;  // the icon file's bytes; none: no icon
  };
  // Only the part after the comma is decoded, and the text before it is not checked: "Zm9v" gives
  // "foo" after any prefix here. The decoding is strict, so "Zm8" without its "=" or a trailing
  // line break means no picture, whereas empty data is valid and gives an empty file.
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {"data:image/png;base64,iVBORw0KGgo=", std::string("\x89PNG\r\n\x1a\n", 8)},
      {"anything at all before the comma,Zm9v", "foo"},
      {"data:image/png;base64,", ""},          // empty data: an empty file
      {"data:image/png;base64 Zm9v", std::nullopt},  // no comma
      {"data:image/png;base64,Zm8", std::nullopt},   // padding missing
      {"data:image/png;base64,Zm9v\n", std::nullopt},
  };
  for (const Case& c : cases) {
    // Each round starts without the folder, so the check in the else branch proves that this case
    // wrote nothing.
    fs::remove_all(root_ / "dm-icons");
    app_.shown.clear();
    auto result = send_dm_notification(app_, "mention:12:34", "Title", "Body", c.data_uri);
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_EQ(app_.shown.size(), 1u);
    const DesktopNotification& shown = app_.shown[0].notification;
    EXPECT_EQ(shown.title, "Title");
    EXPECT_EQ(shown.body, "Body");
    const auto name = c.data_uri.value_or("(none)");
    if (c.stored) {
      // An ASSERT, because the next line dereferences the path.
      ASSERT_EQ(shown.image_path, icon_path("mention_12_34.png").string()) << name;
      EXPECT_EQ(read_file(*shown.image_path), *c.stored) << name;
    } else {
      EXPECT_EQ(shown.image_path, std::nullopt) << name;
      EXPECT_FALSE(fs::exists(root_ / "dm-icons")) << name;
    }
  }
}

TEST_F(SendDmNotification, APictureThatCannotBeStoredIsLeftOut) {
  // Without a data folder the valid picture has nowhere to go; the send still succeeds and only
  // the image path is left empty.
  app_.data_dir.reset();
  ASSERT_TRUE(send_dm_notification(app_, "c", "T", "B", "data:,Zm9v").ok());
  EXPECT_EQ(app_.shown.at(0).notification.image_path, std::nullopt);
}

TEST_F(SendDmNotification, AClickBringsTheWindowForwardAndNamesTheTarget) {
  for (const char* target : {"mention:12:34", "server-event:7", "привет", ""}) {
    app_.shown.clear();
    app_.log.clear();
    ASSERT_TRUE(send_dm_notification(app_, target, "T", "B", std::nullopt).ok());
    // Sending by itself must not bring the window forward; that happens only on a click.
    EXPECT_TRUE(app_.log.empty());
    app_.shown.at(0).on_click();
    // The window is shown before the event goes out. The event carries the target as it was given,
    // not the cleaned file name, so "mention:12:34" keeps its colons and an empty target is still
    // sent.
    EXPECT_EQ(app_.log, (std::vector<std::string>{"show_main_window",
                                                  "emit dm:notification-clicked " + nlohmann::json(target).dump()}));
  }
}

TEST_F(SendDmNotification, TheServiceRefusalIsTheError) {
  app_.refusal = "D-Bus error: org.freedesktop.DBus.Error.ServiceUnknown: no daemon";
  auto result = send_dm_notification(app_, "c", "T", "B", "data:,Zm9v");
  ASSERT_FALSE(result.ok());
  // The service's text is passed on unchanged.
  EXPECT_EQ(result.error(), *app_.refusal);
  EXPECT_FALSE(fs::exists(icon_path("c.png")));  // nothing shows the picture
}

TEST_F(SendDmNotification, ThePictureGoesWhenTheLastNotificationShowingItCloses) {
  ASSERT_TRUE(send_dm_notification(app_, "c", "T", "first", "data:,Zm9v").ok());
  // The same target means the same file, so the first two notifications share c.png and the second
  // replaces "foo" with "bar". Deleting it at the first close would take the picture from a
  // notification still on screen, so the file has to stay until the last one showing it closes.
  ASSERT_TRUE(send_dm_notification(app_, "c", "T", "second", "data:,YmFy").ok());
  ASSERT_TRUE(send_dm_notification(app_, "d", "T", "other", "data:,Zm9v").ok());
  app_.shown.at(0).on_closed();
  EXPECT_EQ(read_file(icon_path("c.png")), "bar");  // the second notification still shows it
  app_.shown.at(1).on_closed();
  EXPECT_FALSE(fs::exists(icon_path("c.png")));
  // Closing the notifications of one target leaves the picture of another alone.
  EXPECT_TRUE(fs::exists(icon_path("d.png")));

  ASSERT_TRUE(send_dm_notification(app_, "e", "T", "no picture", std::nullopt).ok());
  // Index 3, because closing does not remove entries from the recorded list: the three earlier
  // notifications are still in it.
  app_.shown.at(3).on_closed();  // nothing to remove
  EXPECT_TRUE(fs::exists(icon_path("d.png")));
}

TEST_F(SendDmNotification, TheCommandReadsItsArgumentsByKey) {
  const CommandEntry* entry = find_command("send_dm_notification");
  // The entry is used directly below, without a Dispatcher, so a missing name has to end the test
  // here.
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->runs, CommandRuns::Task);
  AppState state{"http://api", "http://auth", nullptr, TokenCache(std::make_shared<testing::FakeTokenStore>())};

  auto answer = entry->body(state, app_,
                            CommandCall{"send_dm_notification",
                                        {{"channelId", "c"}, {"title", "T"}, {"body", "B"}, {"iconDataUri", nullptr}},
                                        false,
                                        {}});
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer.value(), nullptr);
  EXPECT_EQ(app_.shown.at(0).notification.title, "T");
  EXPECT_EQ(app_.shown.at(0).notification.body, "B");

  // iconDataUri is absent here as well, but the error names body, since only the picture is
  // optional.
  auto missing = entry->body(state, app_, CommandCall{"send_dm_notification", {{"channelId", "c"}, {"title", "T"}}, false, {}});
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(),
            "invalid args `body` for command `send_dm_notification`: command send_dm_notification missing required key body");
}

}  // namespace
}  // namespace vorn::notifications
