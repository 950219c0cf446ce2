// The window-thread queue on Qt's event loop.
#include "hub/shell/qt_window_queue.h"

#include <QObject>
#include <QThread>
#include <QTimer>

#include "common/log.h"

namespace vopa {

namespace {

// A task's failure is recorded and dropped: a queued task never ends the hub.
void run_guarded(const WindowQueue::Task& task) {
    try {
        task();
    } catch (...) {
        log::error("window", "a queued task failed: " + log::current_exception_text());
    }
}

}  // namespace

std::shared_ptr<QtWindowQueue> QtWindowQueue::create() {
    return std::shared_ptr<QtWindowQueue>(new QtWindowQueue());
}

QtWindowQueue::QtWindowQueue() : context_(new QObject) {}

QtWindowQueue::~QtWindowQueue() {
    // The last owner may be a worker thread; the context is only deleted here when that is safe.
    if (context_ != nullptr && context_->thread() == QThread::currentThread()) delete context_;
}

void QtWindowQueue::post(Task task) {
    const std::lock_guard lock(mutex_);
    if (context_ == nullptr) return;
    QMetaObject::invokeMethod(
        context_, [task = std::move(task)] { run_guarded(task); }, Qt::QueuedConnection);
}

void QtWindowQueue::after(int delay_ms, Task task) {
    if (context_ == nullptr) return;
    QTimer::singleShot(delay_ms, context_, [task = std::move(task)] { run_guarded(task); });
}

void QtWindowQueue::close() {
    const std::lock_guard lock(mutex_);
    // Deleting the context drops its queued calls and timers.
    delete context_;
    context_ = nullptr;
}

}  // namespace vopa
