#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn::shell {

// Names the data and cache folders after the application identifier. Called once on the
// main thread at start-up, before any other function here. The folders follow the identifier,
// not the application name: the name is what the desktop shows and may change, stored files
// and sessions must not move with it.
void name_app_folders(std::string identifier);

// The application's data folder, "$XDG_DATA_HOME/<identifier>" (not created here), or an
// empty string before the folders are named.
std::string app_data_folder();

// The application's cache folder, "$XDG_CACHE_HOME/<identifier>" (not created here), or an
// empty string before the folders are named.
std::string app_cache_folder();

// The file `relative` inside the app's data folder, or nothing when the name is empty,
// absolute, or has a "." or ".." segment, or when a symbolic link on the way leads out of
// the folder: a page cannot name a file outside it.
std::optional<std::string> app_data_file(std::string_view relative);

// True when the folder holding `path`, with every symbolic link resolved, is the data
// folder or below it (folders not made yet count as what their made parent resolves to).
// Checked again right before a write: a link may have been planted since.
bool folder_stays_in_app_data(const std::string& path);

}  // namespace vorn::shell
