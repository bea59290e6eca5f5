#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace vorn::shell {

// SIGTERM, SIGINT and SIGHUP end the application the way the tray's quit does, rather than
// at once without anything of an orderly exit. Main thread only.
class QuitSignals : public QObject {
 public:
  // `quit` runs on the main thread, once per signal that arrives. Without handlers (the
  // system refused them) the signals keep ending the process at once; the reason is logged.
  QuitSignals(std::function<void()> quit, QObject* parent);

 private:
  std::function<void()> quit_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vorn::shell
