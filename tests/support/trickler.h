// A client that never finishes its request head: one more byte to every socket every 100 ms, for tests
// of servers that must cut such connections off.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/socket.h>

namespace vopa::test {

// Sends one more byte of a never-ending head to every socket, every 100 ms, until destroyed.
class Trickler {
  public:
    explicit Trickler(std::vector<int> socks)
        : thread_([this, socks = std::move(socks)] {
              std::unique_lock lock(mutex_);
              while (!changed_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopped_; })) {
                  for (int sock : socks)
                      ::send(sock, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
              }
          }) {}
    ~Trickler() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Trickler(const Trickler&) = delete;
    Trickler& operator=(const Trickler&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopped_ = false;
    std::thread thread_;
};

}  // namespace vopa::test
