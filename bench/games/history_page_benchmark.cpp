// Opening the history page with the 2,000 entries the history keeps at most: the summary at the top
// and the newest rows, up to the first paint of the rows. Runs offscreen.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "hub/sessions/ui/sessions_module.h"
#include "tests/support/games_hub_fixture.h"

namespace {

using namespace vopa;

void BM_OpenHistoryPage(benchmark::State& state) {
    vopa::test::GamesHubFixture f;
    f.install();
    f.write_settings(Json{{"setup_complete", true}, {"scan_permission", false}});
    GameHub& hub = f.make_hub();
    hub.start();
    static const char* launchers[] = {"Steam", "App", "Mini-Game", "Web", "Epic Games"};
    for (int i = 0; i < state.range(0); ++i)
        f.history->add("Title " + std::to_string(i % 300), launchers[i % 5], 60 + i);
    hub.resize(1440, 860);
    QApplication::processEvents();
    // The page built, laid out and painted, and the page before it deleted: what one visit costs.
    for (auto _ : state) {
        hub.show_page(sessions::HISTORY_PAGE);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        hub.page()->repaint();
    }
}
BENCHMARK(BM_OpenHistoryPage)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
