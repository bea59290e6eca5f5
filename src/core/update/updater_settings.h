#pragma once

#include <string>
#include <vector>

namespace vorn::update {

// The updater's configuration: where the feed is and which key signs the packages.
struct UpdaterSettings {
  std::vector<std::string> endpoints;  // tried in order until one answers
  std::string pubkey;                  // base64 of a minisign public key file
  std::string windows_install_mode;    // "passive": the installer shows progress, asks nothing
};

// Test builds only (VORN_UPDATER_TEST_FEED): VORN_TEST_UPDATE_ENDPOINT and
// VORN_TEST_UPDATE_PUBKEY replace the feed and the key. Other builds return the settings
// unchanged, whatever the environment holds.
UpdaterSettings with_test_feed_override(UpdaterSettings settings);

}  // namespace vorn::update
