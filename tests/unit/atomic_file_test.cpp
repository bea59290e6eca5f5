/*
 * Tests the cleanup of temporary files that an interrupted atomic write can leave behind. One test
 * fills a folder with near-miss names, real leftovers and symbolic links, then compares what
 * remains; the other checks that a completed write leaves only its target file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/update/atomic_file.h"
#include "support/scratch_folder.h"

namespace vorn::update {
namespace {

namespace fs = std::filesystem;

// Lists paths relative to the folder, leaving out plain directories. The symlink check comes first
// because is_directory follows links and would otherwise hide a link to a folder.
std::set<std::string> files_under(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_symlink() || !entry.is_directory()) names.insert(entry.path().lexically_relative(folder).string());
  return names;
}

TEST(LeftoverTemporaryFiles, OnlyTheAtomicWritesLeftoversGoAndLinksAreNotFollowed) {
  const testing::ScratchFolder data, outside;
  fs::create_directories(data.path() / "stores/deep");
  std::ofstream(outside.path() / "settings.json.tmp-Ab12Cd") << "not ours";
  const char* kept[] = {
      "settings.json",
      "settings.json.tmp-",        // nothing filled in
      "settings.json.tmp-Ab12C",   // five
      "settings.json.tmp-Ab12Cde", // seven
      "settings.json.tmp-Ab1_Cd",  // not what mkstemp writes
      "notes.tmp",
      "stores/deep/chat.json",
  };
  // A leftover ends in ".tmp-" plus exactly six letters or digits, at any folder depth.
  const char* leftovers[] = {"settings.json.tmp-Ab12Cd", "locale.json.tmp-zzzzzz", "stores/deep/chat.json.tmp-000000"};
  for (const char* name : kept) std::ofstream(data.path() / name) << "{}";
  for (const char* name : leftovers) std::ofstream(data.path() / name) << "{\"half\":";
  fs::create_directory_symlink(outside.path(), data.path() / "linked");
  // The link's own name looks like a leftover, yet neither the link nor its target may be removed.
  fs::create_symlink(outside.path() / "settings.json.tmp-Ab12Cd", data.path() / "link.json.tmp-Ab12Cd");

  // The count covers removed files only, so it must be three.
  EXPECT_EQ(remove_leftover_temporary_files(data.path().string()), std::size(leftovers));

  std::set<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert({"linked", "link.json.tmp-Ab12Cd"});
  EXPECT_EQ(files_under(data.path()), expected);
  EXPECT_TRUE(fs::exists(outside.path() / "settings.json.tmp-Ab12Cd"));
}

TEST(LeftoverTemporaryFiles, AWriteLeavesNoneAndAMissingFolderIsNothingToDo) {
  const testing::ScratchFolder data;
  const std::string path = (data.path() / "store.json").string();
  ASSERT_TRUE(replace_file_atomically(path, "{}", 0600));
  EXPECT_EQ(files_under(data.path()), std::set<std::string>{"store.json"});
  EXPECT_EQ(remove_leftover_temporary_files((data.path() / "not-made").string()), 0u);
}

}  // namespace
}  // namespace vorn::update
