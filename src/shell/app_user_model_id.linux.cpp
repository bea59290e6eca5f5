#include "shell/app_user_model_id.h"

#include <QGuiApplication>

namespace vorn::shell {

// Linux knows the process by its desktop-file name; setting it cannot fail.
Status<> set_app_user_model_id(const std::string& identifier) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(identifier));
  return success();
}

}  // namespace vorn::shell
