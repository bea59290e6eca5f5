#include "core/update/package_install.h"

#include "core/update/atomic_file.h"
#include "core/update/minisign.h"

namespace vorn::update {

bool trusted_comment_names(std::string_view trusted_comment, const Version& version) {
  const std::string expected = "file:vorn-" + version.to_string();
  for (std::size_t start = 0; start <= trusted_comment.size();) {
    std::size_t end = trusted_comment.find('\t', start);
    if (end == std::string_view::npos) end = trusted_comment.size();
    const std::string_view field = trusted_comment.substr(start, end - start);
    if (field.starts_with(expected) &&
        (field.size() == expected.size() || field[expected.size()] == '.' || field[expected.size()] == '_'))
      return true;
    start = end + 1;
  }
  return false;
}

Status<> install_package(std::string_view package, std::string_view signature, std::string_view pubkey_setting,
                         const std::string& executable_path, const Version& offered, const Version& running) {
  if (offered <= running)
    return Status<>::failure("the update was refused: version " + offered.to_string() + " is not newer than the running " +
                             running.to_string());
  auto key = parse_minisign_public_key(pubkey_setting);
  if (!key) return Status<>::failure("the update was refused: " + key.error());
  auto verified = verify_minisign(package, signature, key.value());
  if (!verified) return Status<>::failure("the update was refused: " + verified.error());
  if (!trusted_comment_names(verified.value(), offered))
    return Status<>::failure("the update was refused: its signature does not name version " + offered.to_string());
  if (auto replaced = replace_file_atomically(executable_path, package, 0755); !replaced)
    return Status<>::failure("the update could not be installed: " + replaced.error());
  return success();
}

}  // namespace vorn::update
