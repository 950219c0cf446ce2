// The Qt application object of the hub: an error inside any event handler or timer is dropped
// instead of ending the process.
#pragma once

#include <QApplication>

namespace vopa {

class HubApplication : public QApplication {
  public:
    HubApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            return false;
        }
    }
};

}  // namespace vopa
