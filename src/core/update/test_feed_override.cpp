/*
 * Swaps in a feed address and key from the environment when compiled in; an unset or empty
 * variable keeps its setting.
 */
#include <cstdlib>

#include "core/update/updater_settings.h"

namespace vorn::update {

UpdaterSettings with_test_feed_override(UpdaterSettings settings) {
#ifdef VORN_UPDATER_TEST_FEED
  if (const char* endpoint = std::getenv("VORN_TEST_UPDATE_ENDPOINT"); endpoint && *endpoint)
    settings.endpoints = {endpoint};
  if (const char* pubkey = std::getenv("VORN_TEST_UPDATE_PUBKEY"); pubkey && *pubkey) settings.pubkey = pubkey;
#endif
  return settings;
}

}  // namespace vorn::update
