// The update package from local-service's feed, downloaded to a file and installed from it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <openssl/evp.h>

#include "core/update/package_download.h"
#include "core/update/package_install.h"
#include "core/update/update_feed.h"
#include "integration/support/local_service.h"
#include "unit/support/scratch_folder.h"

namespace vorn::update {
namespace {

namespace fs = std::filesystem;

// Every 3 bytes, or a rest of 1 or 2, become 4 characters, and EVP_EncodeBlock adds a terminating
// NUL, hence the + 1. For 5000 bytes that is 4 x 1667 + 1 = 6669; the returned length, 6668,
// leaves the NUL out and the resize cuts it off.
std::string base64(const std::string& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(length));
  return out;
}

class UpdatePackage : public testing::LocalServiceTest {
 protected:
  void SetUp() override {
    // A skip in the base returns from the base alone. The lines below then still run, touching
    // just the scratch folder, and gtest leaves out the test body.
    LocalServiceTest::SetUp();
    // The temporary stream is closed at the end of the statement, so the content is on file before
    // the mode is set.
    std::ofstream(executable_) << "installed program";
    ::chmod(executable_.c_str(), 0750);
  }

  // Publishes `package` as version 9.0.0 and reads the feed's offer of it.
  Release publish(const std::string& package, bool tamper) {
    http::Request put{.method = http::Method::Put, .url = auth_url_ + "/__test/update/release"};
    put.headers.push_back({"Content-Type", "application/json"});
    put.body = nlohmann::json{{"version", "9.0.0"}, {"package_base64", base64(package)}, {"tamper", tamper}}.dump();
    // Sent through http_ directly because the status itself is checked: publishing must answer
    // 201.
    auto published = http_->send(put);
    EXPECT_TRUE(published && published.value().status == 201);
    auto feed = http_->send({.url = api_url_ + "/desktop/latest.json"});
    EXPECT_TRUE(feed);
    auto release = read_feed(feed.value().body, platform_target());
    EXPECT_TRUE(release) << (release ? "" : release.error());
    return release.value();
  }

  std::string pubkey() {
    auto key = http_->send({.url = auth_url_ + "/__test/update/key"});
    EXPECT_TRUE(key);
    return nlohmann::json::parse(key.value().body).at("pubkey").get<std::string>();
  }

  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to make the comparison stable.
    std::sort(names.begin(), names.end());
    return names;
  }

  ::vorn::testing::ScratchFolder folder_;
  // Built from folder_, so it must stay declared after it: members are initialised in that order.
  std::string executable_ = (folder_.path() / "vorn").string();
};

TEST_F(UpdatePackage, StreamedToAFileVerifiedThenInstalledOrRemoved) {
  const std::string package(5000, 'p');
  // The package has 5000 bytes. A limit of 4999 refuses it by a single byte while 5000 lets it
  // pass, so the limit is inclusive. Chunks of 1024 take five ranges, the last of 904 bytes; 1 <<
  // 20 covers the file in one.
  struct Case {
    const char* name;
    bool tamper;
    uint64_t max_bytes;
    uint64_t chunk_bytes;
    std::string error;  // empty: installed
  } cases[] = {
      {"over the limit, known from the first range", false, 4999, 1024,
       "downloading the update failed: the package is larger than the 4999 bytes allowed"},
      {"over the limit, whole file at once", false, 4000, 1 << 20,
       "downloading the update failed: the package is larger than the 4000 bytes allowed"},
      {"tampered", true, kMaxPackageBytes, 1024, "the update was refused: the update's signature does not match the downloaded file"},
      {"good, in ranges", false, 5000, 1024, ""},
      {"good, at once", false, kMaxPackageBytes, 1 << 20, ""},
  };
  for (const Case& c : cases) {
    // A good case leaves the package in place of the program, so the old content is written back
    // first. Truncating keeps the file's mode.
    std::ofstream(executable_, std::ios::trunc) << "installed program";
    const Release release = publish(package, c.tamper);
    std::string error;
    // The prefix puts the download next to the executable, inside the folder that files() lists,
    // so a leftover would show up there.
    auto downloaded = download_package(*http_, release.url, {}, executable_ + ".update-", [](const DownloadEvent&) {},
                                       c.max_bytes, c.chunk_bytes);
    if (!downloaded) {
      error = downloaded.error();
    } else {
      struct stat info;
      ASSERT_EQ(::stat(downloaded.value().c_str(), &info), 0) << c.name;
      // The mask drops the file type bits and keeps the permissions: the downloaded file is for
      // its owner alone.
      EXPECT_EQ(info.st_mode & 07777, 0600u) << c.name;
      EXPECT_EQ(::vorn::testing::read_file(downloaded.value()).size(), package.size()) << c.name;
      // The installed version is given as 1.0.0, so the published 9.0.0 counts as newer.
      auto installed = install_package(downloaded.value(), release.signature, pubkey(), executable_, release.version,
                                       *Version::parse("1.0.0"));
      if (!installed) error = installed.error();
    }
    // Stays empty when both steps succeed. Otherwise it holds the message of the step that failed,
    // and the old program must still be there untouched.
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(::vorn::testing::read_file(executable_), c.error.empty() ? package : "installed program") << c.name;
    EXPECT_EQ(files(), std::vector<std::string>{"vorn"}) << c.name;  // no package file left behind
    if (c.error.empty()) {
      struct stat info;
      ASSERT_EQ(::stat(executable_.c_str(), &info), 0);
      // The installed file has to take over the mode set on the old program, not keep the 0600 of
      // the download.
      EXPECT_EQ(info.st_mode & 07777, 0750u) << c.name;
    }
  }
}

}  // namespace
}  // namespace vorn::update
