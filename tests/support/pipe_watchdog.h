// A guard for a test that hands a named pipe to a reader that must not wait for it. Should the
// reader's open wait for a writer after all (a hang), the guard opens and closes the pipe's
// other end once the hang limit has passed, and again until the test goes on: the waiting open
// returns, the reader finds the pipe empty, and the test fails with its own message instead of
// hanging.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/wait.h"

namespace testsupport {

class PipeWatchdog {
 public:
  explicit PipeWatchdog(std::string pipe)
      : pipe_(std::move(pipe)), thread_([this] { Watch(); }) {}
  ~PipeWatchdog() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  PipeWatchdog(const PipeWatchdog&) = delete;
  PipeWatchdog& operator=(const PipeWatchdog&) = delete;

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    auto over = [this] { return done_; };
    if (wake_.wait_for(lock, std::chrono::milliseconds(kHangLimitMs), over)) return;
    while (!done_) {
      const int fd = ::open(pipe_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      wake_.wait_for(lock, std::chrono::milliseconds(20), over);
    }
  }

  std::string pipe_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;  // last: it starts once the rest is there
};

}  // namespace testsupport
