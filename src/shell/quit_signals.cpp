/*
 * Brings termination signals into the Qt event loop: a socket notifier watches the descriptor from
 * watch_termination_signals, and its slot takes the waiting signals and runs quit_.
 */
#include "shell/quit_signals.h"

#include <cstdio>

#include <QSocketNotifier>

#include "core/runtime/termination_signals.h"

namespace vorn::shell {

QuitSignals::QuitSignals(std::function<void()> quit, QObject* parent) : QObject(parent), quit_(std::move(quit)) {
  auto read_end = watch_termination_signals();
  if (!read_end) {
    std::fprintf(stderr, "termination signals end the process at once: %s\n", read_end.error().c_str());
    return;
  }
  notifier_ = new QSocketNotifier(read_end.value(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this, fd = read_end.value()] {
    // Two signals taken in one wake-up still make two calls.
    for ([[maybe_unused]] const int number : take_termination_signals(fd)) quit_();
  });
}

}  // namespace vorn::shell
