#include "hub/minigames/ui/action_window.h"

#include <algorithm>

#include <QTimer>

namespace vopa::minigames {

ActionGameWindow::ActionGameWindow(GameHub& hub, std::shared_ptr<MiniGameSupport> support,
                                   const UiText& title, QSize size)
    : MiniGameWindow(hub, std::move(support), title, size) {
    // A child of the window made by `every`: it stops in finish() and dies with the window.
    waker_ = every(0, [this] { wake(); });
    waker_->stop();
    waker_->setSingleShot(true);
    // Coarse timers may fire a little early; the games would then only re-arm for the rest.
    waker_->setTimerType(Qt::PreciseTimer);
}

void ActionGameWindow::wake_in(int delay_ms) {
    if (finished()) return;
    waker_->start(std::max(0, delay_ms));
}

void ActionGameWindow::stop_waking() {
    waker_->stop();
}

ActionCanvas* ActionGameWindow::make_canvas(QSize field) {
    return new ActionCanvas(this, field, [this]() -> const Palette& { return palette(); });
}

}  // namespace vopa::minigames
