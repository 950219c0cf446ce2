// Runs the hub's close sequence when the system asks the process to end (SIGTERM, SIGINT, the desktop
// session ending), so open play sessions are written before the process exits.
#pragma once

#include <functional>

class QObject;

namespace vopa {

// Installs the handlers; `close` runs on the window thread.
void on_termination_request(QObject* context, std::function<void()> close);

}  // namespace vopa
