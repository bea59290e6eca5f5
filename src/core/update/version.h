#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::update {

// A semantic version (major.minor.patch, optional pre-release and build parts).
struct Version {
  uint64_t major = 0;
  uint64_t minor = 0;
  uint64_t patch = 0;
  std::vector<std::string> pre_release;  // dot-separated identifiers
  std::string build;                     // ignored when comparing

  // Strict semantic-version syntax; a feed may prefix the text with "v".
  static std::optional<Version> parse(std::string_view text);
  std::string to_string() const;
};

// Precedence as semantic versioning defines it: 1.0.0-alpha < 1.0.0-alpha.1 < 1.0.0.
std::strong_ordering operator<=>(const Version& a, const Version& b);
inline bool operator==(const Version& a, const Version& b) { return (a <=> b) == 0; }

}  // namespace vorn::update
