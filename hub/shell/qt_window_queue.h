// The window-thread queue on Qt's event loop: posted tasks travel as queued calls to a context
// object that lives on the window thread.
#pragma once

#include <memory>
#include <mutex>

#include "hub/foundation/window_queue.h"

class QObject;

namespace vopa {

class QtWindowQueue final : public WindowQueue {
  public:
    // Call on the window thread, after the application object exists.
    static std::shared_ptr<QtWindowQueue> create();
    ~QtWindowQueue() override;

    void post(Task task) override;
    void after(int delay_ms, Task task) override;
    // Window thread: drops every task not yet run and every later one. Called when the hub ends,
    // before the objects the tasks use are gone.
    void close();

  private:
    QtWindowQueue();

    std::mutex mutex_;  // guards context_ against close() while a worker posts
    QObject* context_;
};

}  // namespace vopa
