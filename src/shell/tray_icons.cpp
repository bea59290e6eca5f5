/*
 * Keeps tray icons by id: the check for a taken id comes first, so no second Tray is built, and a
 * lookup lends a pointer.
 */
#include "shell/tray_icons.h"

namespace vorn::shell {

Status<> TrayIcons::add(const TrayIconSpec& spec, AppHandle& app) {
  if (trays_.contains(spec.id)) return Status<>::failure("a tray icon with the id " + spec.id + " exists");
  trays_.emplace(spec.id, std::make_unique<Tray>(spec, app, nullptr));
  return success();
}

Tray* TrayIcons::find(std::string_view id) const {
  auto found = trays_.find(id);
  return found == trays_.end() ? nullptr : found->second.get();
}

}  // namespace vorn::shell
