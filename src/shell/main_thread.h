#pragma once

#include <functional>

namespace vorn::shell {

// Any thread: queues the task on the Qt main thread, behind the events already queued.
// Dropped when the application object is gone (the process is ending).
void post_to_main(std::function<void()> task);

}  // namespace vorn::shell
