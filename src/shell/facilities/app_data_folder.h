#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn::shell {

// The application's data folder, "$XDG_DATA_HOME/<identifier>" (not created here).
std::string app_data_folder();

// The file `relative` inside the app's data folder, or nothing when the name is empty,
// absolute, or has a "." or ".." segment: a page cannot name a file outside the folder.
std::optional<std::string> app_data_file(std::string_view relative);

}  // namespace vorn::shell
