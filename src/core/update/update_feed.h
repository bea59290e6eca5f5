#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "core/update/version.h"

namespace vorn::update {

// One release as the feed announces it for this platform.
struct Release {
  Version version;
  std::string notes;                    // empty when the feed has none
  std::optional<std::string> pub_date;  // as the feed writes it
  std::string url;                      // the package
  std::string signature;                // base64 of the package's .minisig text
  nlohmann::json raw;                   // the whole feed document
};

// The feed's key for this build's platform, e.g. "linux-x86_64".
std::string_view platform_target();

// Reads {version, notes?, pub_date?, platforms: {<target>: {url, signature}}}; the error
// names what is missing or malformed.
Result<Release> read_feed(std::string_view body, std::string_view target);

}  // namespace vorn::update
