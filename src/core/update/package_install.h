#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/update/version.h"

namespace vorn::update {

// Installs a downloaded package on Linux: the package is the new executable. Its
// signature (base64 of the .minisig text) is checked against the configured key first,
// and the signed trusted comment must name the offered version (its "file:" field is
// "vorn-<version>", maybe followed by "." or "_" and more), which must be newer than the
// running one: a validly signed older build cannot pass for a newer one. Only a package
// that passes replaces the file at `executable_path`, atomically, ready for a restart.
// Any failure leaves the installed program untouched.
Status<> install_package(std::string_view package, std::string_view signature, std::string_view pubkey_setting,
                         const std::string& executable_path, const Version& offered, const Version& running);

// True when the trusted comment's "file:" field names this version of the program.
bool trusted_comment_names(std::string_view trusted_comment, const Version& version);

}  // namespace vorn::update
