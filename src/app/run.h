#pragma once

namespace vorn {

// The program: builds the back end, then runs the desktop event loop on the calling
// (main) thread until the application exits; the process ends with the loop's exit code,
// or with 101 after a fatal start-up failure written to stderr. Never returns.
[[noreturn]] void run();

}  // namespace vorn
