#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <QObject>

#include "app/app_handle.h"
#include "app/tray_icons/tray_icon_spec.h"
#include "core/result.h"
#include "shell/tray.h"

namespace vorn::shell {

// The application's tray icons by id; they go when this goes (before the QApplication).
// Main thread only.
class TrayIcons : public QObject {
 public:
  explicit TrayIcons(QObject* parent) : QObject(parent) {}

  // Fails when the id is taken.
  Status<> add(const TrayIconSpec& spec, AppHandle& app);
  // The icon `id`, or null.
  Tray* find(std::string_view id) const;

 private:
  std::map<std::string, std::unique_ptr<Tray>, std::less<>> trays_;
};

}  // namespace vorn::shell
