/*
 * Checks how pictures for notifications are stored on disk: the target is turned into a plain file
 * name, the bytes are written to the dm-icons folder below the data folder, and the oldest
 * pictures are removed past a fixed number. Each test works in its own scratch folder, which the
 * recording app handle reports as the place for application data. The tests then look at the real
 * files and not only at the returned path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "notifications/commands/dm_icon.h"
#include "unit/support/recording_app_handle.h"
#include "unit/support/scratch_folder.h"

namespace vorn::notifications {
namespace {

namespace fs = std::filesystem;

// Every file below `root`, relative to it.
std::vector<std::string> files_below(const fs::path& root) {
  std::vector<std::string> files;
  // The iterator gives entries in no particular order, hence the sort below; folders are skipped.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).string());
  std::sort(files.begin(), files.end());
  return files;
}

using testing::read_file;

class DmIcon : public ::testing::Test {
 protected:
  // Only names the data folder and does not create it, so the first save has to make the whole
  // path.
  void SetUp() override { app_.data_dir = (root_ / "data" / "chat.vorn.app").string(); }

  fs::path icons() const { return fs::path(*app_.data_dir) / "dm-icons"; }

  // Has to be declared before root_, which is initialised from it.
  testing::ScratchFolder scratch_;
  const fs::path& root_ = scratch_.path();
  testing::RecordingAppHandle app_;
};

TEST_F(DmIcon, FileNamesKeepOnlyAsciiLettersAndDigits) {
  // Each other character becomes one "_", and runs are not merged. Different targets can therefore
  // share a file: "a:b" and "a/b" would both give "a_b".
  const std::pair<std::string, std::string> cases[] = {
      {"mention:12:34", "mention_12_34"},
      {"server-event:7", "server_event_7"},
      {"AZaz09", "AZaz09"},
      {"привет", "______"},  // one "_" per character, not per byte
      {"a😀b", "a_b"},
      {"", ""},
      {"../../etc/passwd", "______etc_passwd"},
      {"a/b\\c d.e\n", "a_b_c_d_e_"},
  };
  for (const auto& [target, name] : cases) EXPECT_EQ(sanitize_icon_file_name(target), name) << target;
}

TEST_F(DmIcon, WritesTheBytesUnderDmIconsAndReplacesAnEarlierFile) {
  auto first = save_dm_icon(app_, "mention:12:34", "first picture");
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ(first.value(), (icons() / "mention_12_34.png").string());
  // The length 6 is given because the data contains a zero byte; without it the string would end
  // after "PNG".
  ASSERT_TRUE(save_dm_icon(app_, "mention:12:34", std::string("\x89PNG\0x", 6)).ok());
  EXPECT_EQ(read_file(first.value()), std::string("\x89PNG\0x", 6));

  EXPECT_EQ(save_dm_icon(app_, "", "").value(), (icons() / ".png").string());
}

TEST_F(DmIcon, TheFolderKeepsOnlyTheNewestPictures) {
  const auto now = fs::file_time_type::clock::now();
  for (std::size_t i = 0; i < kDmIconsKept; ++i) {
    const auto path = save_dm_icon(app_, "c" + std::to_string(i), "x");
    ASSERT_TRUE(path.ok()) << path.error();
    // Files written in quick succession may have equal times, so the ages are set by hand: c0 is
    // kDmIconsKept hours old and the last one is one hour old.
    fs::last_write_time(path.value(), now - std::chrono::hours(kDmIconsKept - i));  // c0 the oldest
  }
  ASSERT_EQ(files_below(icons()).size(), kDmIconsKept);

  // This is one picture more than the limit, so exactly the oldest, c0, has to go.
  ASSERT_TRUE(save_dm_icon(app_, "new", "x").ok());
  const auto files = files_below(icons());
  EXPECT_EQ(files.size(), kDmIconsKept);
  EXPECT_FALSE(fs::exists(icons() / "c0.png"));
  EXPECT_TRUE(fs::exists(icons() / "c1.png"));
  EXPECT_TRUE(fs::exists(icons() / "new.png"));

  // Replacing c5 leaves the count unchanged, so c1, now the oldest, must survive. The check needs
  // kDmIconsKept to be above 5, or c5 would not exist yet.
  ASSERT_TRUE(save_dm_icon(app_, "c5", "rewritten").ok());  // a replaced file is not one more
  EXPECT_EQ(files_below(icons()).size(), kDmIconsKept);
  EXPECT_TRUE(fs::exists(icons() / "c1.png"));
}

TEST_F(DmIcon, HostileTargetsStayInsideTheFolder) {
  for (const char* target : {"../../outside", "/tmp/outside", "..", "a/../../b", "\\..\\x"})
    ASSERT_TRUE(save_dm_icon(app_, target, "x").ok()) << target;
  std::vector<std::string> expected;
  // Slashes, backslashes and dots turn into "_" like other characters: the seven characters
  // between a and b in "a/../../b" give seven underscores.
  for (const char* name : {"______outside", "_tmp_outside", "__", "a_______b", "____x"})
    expected.push_back("data/chat.vorn.app/dm-icons/" + std::string(name) + ".png");
  std::sort(expected.begin(), expected.end());
  // Listing from the scratch root rather than from the icon folder also shows a file that landed
  // elsewhere in the scratch folder.
  EXPECT_EQ(files_below(root_), expected);
}

TEST_F(DmIcon, FailsWhenTheFileCannotBeWritten) {
  fs::create_directories(icons() / "c.png");  // a folder where the file should go
  EXPECT_FALSE(save_dm_icon(app_, "c", "x").ok());

  // The data folder is now a regular file, so no dm-icons folder can be made below it.
  app_.data_dir = (root_ / "file").string();
  std::ofstream(root_ / "file") << "a file where the folder should go";
  EXPECT_FALSE(save_dm_icon(app_, "c", "x").ok());

  // With no data folder known there is nowhere to write, which is reported as a failure too.
  app_.data_dir.reset();
  EXPECT_FALSE(save_dm_icon(app_, "c", "x").ok());
}

}  // namespace
}  // namespace vorn::notifications
