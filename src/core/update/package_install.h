#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/update/version.h"

namespace vorn::update {

// Installs the downloaded package file on Linux: the package is the new executable. Its
// signature (base64 of the .minisig text) is checked against the configured key first,
// and the signed trusted comment must name the offered version (its "file:" field is
// "vorn-<version>", maybe followed by "." or "_" and more), which must be newer than the
// running one: a validly signed older build cannot pass for a newer one. Only a package
// that passes is renamed over the file at `executable_path` (so it must be in the same
// folder), atomically, ready for a restart. Any failure leaves the installed program
// untouched and removes the package file.
Status<> install_package(const std::string& package_file, std::string_view signature, std::string_view pubkey_setting,
                         const std::string& executable_path, const Version& offered, const Version& running);

// Who puts a new version in place of the executable at `executable_path`.
enum class Installer {
  App,             // the updater replaces the file itself (a build or unpacked folder)
  PackageManager,  // the system's packages own it: a replacement could not be finished,
                   // or would go behind the package manager's back
};

// The system's packages own an executable under /usr (but not /usr/local) or in a folder
// this process may not write to (where the rename of install_package would fail midway).
Installer installer_of(const std::string& executable_path);

// True when the trusted comment's "file:" field names this version of the program.
bool trusted_comment_names(std::string_view trusted_comment, const Version& version);

}  // namespace vorn::update
