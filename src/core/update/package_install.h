#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace vorn::update {

// Installs a downloaded package on Linux: the package is the new executable. Its
// signature (base64 of the .minisig text) is checked against the configured key first;
// only a package that verifies replaces the file at `executable_path`, atomically, ready
// for a restart. Any failure leaves the installed program untouched.
Status<> install_package(std::string_view package, std::string_view signature, std::string_view pubkey_setting,
                         const std::string& executable_path);

}  // namespace vorn::update
