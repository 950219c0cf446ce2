// The one hand-over from worker threads to the window thread. Workers post work; the window thread
// runs it in order. Code below the interface layer sees only this contract, so it stays free of Qt
// and is tested with a hand-driven queue.
#pragma once

#include <functional>
#include <memory>

namespace vopa {

class WindowQueue {
  public:
    using Task = std::function<void()>;

    virtual ~WindowQueue() = default;

    // From any thread: runs `task` on the window thread soon, in posting order. Once the queue has
    // closed (the hub is ending), tasks are dropped unrun.
    virtual void post(Task task) = 0;
    // From the window thread: runs `task` there after `delay_ms`, unless the queue has closed by then.
    virtual void after(int delay_ms, Task task) = 0;
};

// Ties window-thread tasks to the life of their owner: a guarded task does nothing once the owner is
// gone. Owners and their tasks live on the window thread, so the check needs no lock.
class Lifetime {
  public:
    using Token = std::weak_ptr<const int>;

    WindowQueue::Task guard(WindowQueue::Task task) const {
        return [alive = token(), task = std::move(task)] {
            if (!alive.expired()) task();
        };
    }
    // For tasks a worker builds: take the token on the window thread, check it where the task runs.
    Token token() const { return token_; }

  private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// Workers keep the queue alive through a shared pointer, so a post after the hub ended is harmless.
using SharedWindowQueue = std::shared_ptr<WindowQueue>;

}  // namespace vopa
