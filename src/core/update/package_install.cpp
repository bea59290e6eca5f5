#include "core/update/package_install.h"

#include "core/update/atomic_file.h"
#include "core/update/minisign.h"

namespace vorn::update {

Status<> install_package(std::string_view package, std::string_view signature, std::string_view pubkey_setting,
                         const std::string& executable_path) {
  auto key = parse_minisign_public_key(pubkey_setting);
  if (!key) return Status<>::failure("the update was refused: " + key.error());
  if (auto verified = verify_minisign(package, signature, key.value()); !verified)
    return Status<>::failure("the update was refused: " + verified.error());
  if (auto replaced = replace_file_atomically(executable_path, package, 0755); !replaced)
    return Status<>::failure("the update could not be installed: " + replaced.error());
  return success();
}

}  // namespace vorn::update
