// SIGTERM and SIGINT reach the window thread through a self-pipe; the session end through Qt.
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include "hub/shell/termination_signals.h"

namespace vopa {

namespace {

int signal_pipe[2] = {-1, -1};

void forward_signal(int) {
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signal_pipe[1], &byte, 1);  // async-signal-safe
}

}  // namespace

void on_termination_request(QObject* context, std::function<void()> close) {
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, context);
        QObject::connect(notifier, &QSocketNotifier::activated, context, [close] {
            char buffer[16];
            while (::read(signal_pipe[0], buffer, sizeof buffer) > 0) {
            }
            close();
        });
        struct sigaction action {};
        action.sa_handler = forward_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    }
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, context,
                     [close](QSessionManager&) { close(); });
}

}  // namespace vopa
