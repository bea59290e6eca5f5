/*
 * Carries signals from a handler to ordinary code through a pipe: on_signal() writes one byte for
 * each, and take_termination_signals() drains them at the other end. Watching comes first, since
 * it creates the pipe and gives out the descriptor to drain.
 */
#include "core/runtime/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace vorn {
namespace {

constexpr int kWatched[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t write_end = -1;

// Async-signal-safe only: write(2), errno kept. A full pipe drops the byte; the loop has
// bytes to read then anyway.
void on_signal(int number) {
  // The interrupted code may be about to read errno, which write() can overwrite.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = ::write(write_end, &byte, 1);
  errno = saved;
}

std::string system_error(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

Result<int> watch_termination_signals() {
  static int read_end = -1;
  if (read_end >= 0) return read_end;
  int ends[2];
  // Non-blocking on both ends: the handler cannot hang on a full pipe, and draining ends once the
  // pipe is empty.
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return Result<int>::failure(system_error("pipe2"));
  // Set before the first sigaction(), because a signal can arrive as soon as its handler is in
  // place.
  write_end = ends[1];
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kWatched) {
    if (::sigaction(number, &action, nullptr) != 0) return Result<int>::failure(system_error("sigaction"));
  }
  read_end = ends[0];
  return read_end;
}

std::vector<int> take_termination_signals(int read_end) {
  std::vector<int> numbers;
  unsigned char bytes[16];
  for (;;) {
    const ssize_t got = ::read(read_end, bytes, sizeof bytes);
    if (got > 0) {
      numbers.insert(numbers.end(), bytes, bytes + got);
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      // Reached when the pipe is empty, but also at end of file or on another error, which is not
      // reported; numbers already read are still returned.
      return numbers;
    }
  }
}

}  // namespace vorn
