// The interaction-busy flag: set while the user scrolls or drags the window, so background refreshes
// (process snapshots, card updates, cover application) wait until the interface is idle again.
#pragma once

#include <QObject>
#include <QTimer>

namespace vopa {

class UiBusy : public QObject {
  public:
    explicit UiBusy(QObject* parent = nullptr) : QObject(parent) {
        idle_.setSingleShot(true);
        connect(&idle_, &QTimer::timeout, this, [this] { busy_ = false; });
    }

    bool busy() const { return busy_; }
    // Busy now, idle again `idle_ms` after the last call.
    void hold(int idle_ms) {
        busy_ = true;
        idle_.start(idle_ms);
    }
    void set(bool busy) {
        idle_.stop();
        busy_ = busy;
    }

  private:
    bool busy_ = false;
    QTimer idle_;
};

}  // namespace vopa
