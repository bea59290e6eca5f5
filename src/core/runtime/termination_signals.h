#pragma once

#include <vector>

#include "core/result.h"

namespace vorn {

// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C, a closed terminal) as bytes on a
// pipe an event loop can watch: a signal handler may do little more than write(2), so the
// handler writes the signal's number and the loop does the rest.
//
// Installs the handlers, once per process (later calls give the same descriptor): the
// pipe's read end, non-blocking, or the system's error text.
Result<int> watch_termination_signals();

// Reads what has arrived on the read end without waiting: the signals' numbers, in order.
std::vector<int> take_termination_signals(int read_end);

}  // namespace vorn
