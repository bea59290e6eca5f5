#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vorn {

// The worker threads that run every command but set_tray_icon. Tasks run side by side
// and finish in any order; nothing awaits or cancels them.
class WorkerPool {
 public:
  explicit WorkerPool(std::size_t threads = std::thread::hardware_concurrency());
  ~WorkerPool();  // finishes queued tasks, then joins
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Any thread. The task must not throw: an exception escaping it ends the process.
  void submit(std::function<void()> task);

 private:
  void work();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace vorn
