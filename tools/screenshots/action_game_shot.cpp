// Renders a snake game in progress to a PNG file for the documentation: a real snake window on a
// clock the tool moves itself, steered towards the food until it has eaten a few times.
// Usage: vopa-action-game-shot <output file>
#include <cstdio>
#include <memory>
#include <random>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "hub/app/hub_modules.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/settings.h"
#include "hub/minigames/ui/snake_game.h"
#include "hub/platform/platform.h"
#include "hub/sessions/play_sessions.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/qt_window_queue.h"
#include "hub/shell/style.h"

namespace {

using namespace vopa;
using namespace vopa::minigames;

// The same game on every run.
class SeededRandom final : public RandomSource {
  public:
    int uniform(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double uniform_real(double low, double high) override {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }

  private:
    std::mt19937 engine_{20261215};
};

// The arrow key that brings the head closer to the food without reversing.
Qt::Key towards_food(const SnakeBoard& board) {
    const GridCell head = board.snake().front();
    const GridCell food = board.food();
    const Heading heading = board.heading();
    if (food.column > head.column && heading != Heading::left) return Qt::Key_Right;
    if (food.column < head.column && heading != Heading::right) return Qt::Key_Left;
    if (food.row > head.row && heading != Heading::up) return Qt::Key_Down;
    if (food.row < head.row && heading != Heading::down) return Qt::Key_Up;
    return heading == Heading::up || heading == Heading::down ? Qt::Key_Right : Qt::Key_Down;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    install_font_fallbacks();
    QTemporaryDir data;
    auto platform = std::make_shared<platform::Platform>(platform::make_platform());
    DataFolder folder(data.path().toStdString(), *platform->secrets);
    if (!folder.ensure_exists()) return 1;
    SettingsDefaults defaults;
    Composition composition(defaults);
    register_pages(composition);
    SettingsStore store(folder, defaults, *platform->crypto);
    HubServices services{*platform,          folder, store, composition, {}, QtWindowQueue::create(),
                         net::ServiceHosts{}};
    GameHub hub(services);

    double steady = 0;
    sessions::History history(folder, sessions::system_clock());
    auto support = std::make_shared<MiniGameSupport>(history, std::make_unique<SeededRandom>(),
                                                     sessions::system_clock(), [&steady] { return steady; });
    auto* game = new SnakeGame(hub, support);
    game->show();
    // Seven points, then a few steps on, so the picture shows the snake turning towards the food.
    int after_seventh = 0;
    for (int step = 0; step < 400 && game->board().alive() && after_seventh < 5; ++step) {
        if (game->board().score() >= 7) ++after_seventh;
        QKeyEvent key(QEvent::KeyPress, towards_food(game->board()), Qt::NoModifier);
        QApplication::sendEvent(game, &key);
        steady += game->board().step_delay_ms() / 1000.0;
        // The game steps when its timer finds the step due on the clock; wake it at once.
        for (QTimer* timer : game->findChildren<QTimer*>()) {
            if (timer->isActive()) timer->start(0);
        }
        QApplication::processEvents();
    }
    QApplication::processEvents();
    const bool saved = game->grab().save(QString::fromLocal8Bit(argv[1]));
    if (!game->board().alive()) std::fprintf(stderr, "the snake died before the picture\n");
    return saved && game->board().alive() ? 0 : 1;
}
