/*
 * Replaces the installed executable with a downloaded package once its version, signature and
 * signed comment have been checked. The checks run from cheapest to dearest, and the file at the
 * executable's path is not touched until they have passed. install_package wraps the sequence so
 * that a refusal at whichever step leads to the same cleanup. installer_of answers a separate
 * question, whether this process could do the replacement at all.
 */
#include "core/update/package_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/update/minisign.h"

namespace vorn::update {

bool trusted_comment_names(std::string_view trusted_comment, const Version& version) {
  const std::string expected = "file:vorn-" + version.to_string();
  // Walks the tab-separated fields. The last field ends at the text's end, which sets start to
  // size + 1 and stops the loop.
  for (std::size_t start = 0; start <= trusted_comment.size();) {
    std::size_t end = trusted_comment.find('\t', start);
    if (end == std::string_view::npos) end = trusted_comment.size();
    const std::string_view field = trusted_comment.substr(start, end - start);
    // A bare prefix match is not enough: for 1.2.3, "file:vorn-1.2.30" and "file:vorn-1.2.3-beta"
    // start the same but name other versions. "file:vorn-1.2.3_amd64" passes.
    if (field.starts_with(expected) &&
        (field.size() == expected.size() || field[expected.size()] == '.' || field[expected.size()] == '_'))
      return true;
    start = end + 1;
  }
  return false;
}

Installer installer_of(const std::string& executable_path) {
  if (executable_path.starts_with("/usr/") && !executable_path.starts_with("/usr/local/")) return Installer::PackageManager;
  const auto slash = executable_path.rfind('/');
  // A bare file name means the current folder, and "/vorn" gives "/" rather than an empty path.
  // Renaming needs write access to the folder, not to the old file.
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : executable_path.substr(0, slash);
  return ::access(folder.c_str(), W_OK) == 0 ? Installer::App : Installer::PackageManager;
}

namespace {

Status<> verify_and_move(const std::string& package_file, std::string_view signature, std::string_view pubkey_setting,
                         const std::string& executable_path, const Version& offered, const Version& running) {
  // Build parts do not count in this comparison, so 1.2.3+5 is refused over a running 1.2.3.
  if (offered <= running)
    return Status<>::failure("the update was refused: version " + offered.to_string() + " is not newer than the running " +
                             running.to_string());
  auto key = parse_minisign_public_key(pubkey_setting);
  if (!key) return Status<>::failure("the update was refused: " + key.error());
  auto verified = verify_minisign_file(package_file, signature, key.value());
  if (!verified) return Status<>::failure("the update was refused: " + verified.error());
  // The offered version is just the caller's word until the signed comment confirms it.
  if (!trusted_comment_names(verified.value(), offered))
    return Status<>::failure("the update was refused: its signature does not name version " + offered.to_string());
  // The executable keeps its permission bits; the rename is the one step that replaces it.
  mode_t mode = 0755;
  // The mask drops the file type bits from st_mode; 0755 serves when no file can be examined
  // there.
  if (struct stat existing; ::stat(executable_path.c_str(), &existing) == 0) mode = existing.st_mode & 07777;
  // The mode is set before the rename, so the new program never appears at its path without its
  // execute bits.
  if (::chmod(package_file.c_str(), mode) != 0 || ::rename(package_file.c_str(), executable_path.c_str()) != 0)
    return Status<>::failure("the update could not be installed: " + executable_path + ": " + std::strerror(errno));
  // Syncing the folder makes the rename itself last through a power loss. A failure here is
  // ignored because the replacement has already happened.
  const std::string folder = executable_path.substr(0, executable_path.rfind('/') + 1);
  if (int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return success();
}

}  // namespace

Status<> install_package(const std::string& package_file, std::string_view signature, std::string_view pubkey_setting,
                         const std::string& executable_path, const Version& offered, const Version& running) {
  auto installed = verify_and_move(package_file, signature, pubkey_setting, executable_path, offered, running);
  if (!installed) ::unlink(package_file.c_str());
  return installed;
}

}  // namespace vorn::update
