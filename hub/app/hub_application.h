// The Qt application object of the hub: an error inside any event handler or timer is recorded in
// the log and dropped instead of ending the process.
#pragma once

#include <QApplication>

#include "common/log.h"

namespace vopa {

class HubApplication : public QApplication {
  public:
    HubApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            log::error("window", "an event handler failed: " + log::current_exception_text());
            return false;
        }
    }
};

}  // namespace vopa
