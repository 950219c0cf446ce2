// On Windows the session end arrives as a Qt commit-data request (WM_QUERYENDSESSION).
#include <QGuiApplication>
#include <QSessionManager>

#include "hub/shell/termination_signals.h"

namespace vopa {

void on_termination_request(QObject* context, std::function<void()> close) {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, context,
                     [close](QSessionManager&) { close(); });
}

}  // namespace vopa
