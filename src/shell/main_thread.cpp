/*
 * Queues through the application object, so a task runs later in that object's thread, even when
 * posted from there.
 */
#include "shell/main_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vorn::shell {

void post_to_main(std::function<void()> task) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

}  // namespace vorn::shell
