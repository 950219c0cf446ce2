// The games page with 10,000 games: building the page (header, filters, list, first paint), one
// search keystroke up to the repainted list or grid, and scrolling with cover files on disk; and the
// start of a hub with 2,000 stored games up to the first painted cards. Runs offscreen.
#include <chrono>
#include <fstream>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/games/ui/games_module.h"
#include "tests/support/games_hub_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace vopa;
using namespace vopa::games;

std::vector<Game> library(int count) {
    static const char* launchers[] = {"Steam", "Epic Games", "GOG Galaxy", "Manuell", "EA app"};
    static const char* words[] = {"Dark", "Star", "Racing", "Legends", "Quest", "Empire", "Shadow", "Craft"};
    std::vector<Game> games;
    for (int i = 0; i < count; ++i) {
        std::string title = std::string(words[i % 8]) + " " + words[(i / 8) % 8] + " " + std::to_string(i);
        std::string launcher = launchers[i % 5];
        std::string dir = "/games/" + launcher + "/" + title;
        games.push_back(
            Game{title, launcher, dir, dir + "/game" + std::to_string(i) + ".exe", std::to_string(1000 + i)});
    }
    return games;
}

struct PageSetup {
    vopa::test::GamesHubFixture f;
    GameHub* hub = nullptr;
    GamesPage* games = nullptr;

    explicit PageSetup(int games_count = 10000) {
        f.install();
        f.write_settings(Json{{"setup_complete", true}, {"scan_permission", false}});
        hub = &f.make_hub();
        hub->start();
        games = f.page.get();
        // The stored (empty) list is read once, LOAD_DELAY_MS after the start; the games come after it.
        while (hub->status_var().get() == "Bereit")
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        f.library->set_games(library(games_count));
        hub->resize(1440, 860);
        QApplication::processEvents();
    }
};

void BM_BuildGamesPage(benchmark::State& state) {
    PageSetup setup;
    for (auto _ : state) {
        setup.hub->show_page(games::GAMES_PAGE);
        setup.games->card_list()->viewport()->repaint();
        state.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildGamesPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Args: 0 the card list, 1 the cover grid; the number of games.
void BM_SearchKeystroke(benchmark::State& state) {
    PageSetup setup(static_cast<int>(state.range(1)));
    setup.hub->settings().set(GAMES_VIEW_SETTING, state.range(0) != 0 ? "grid" : "list");
    setup.hub->show_page(games::GAMES_PAGE);
    QApplication::processEvents();
    auto* field = setup.hub->page()->findChild<QLineEdit*>("games_search");
    // Alternates between typing one more letter and deleting it: "dar" <-> "dark" (a quarter of the
    // library matches either).
    const QString texts[] = {QStringLiteral("dark"), QStringLiteral("dar")};
    int next = 0;
    field->setText(QStringLiteral("dar"));
    for (auto _ : state) {
        field->setText(texts[next]);
        next ^= 1;
        setup.games->game_view()->viewport()->repaint();
    }
    state.counters["shown"] = static_cast<double>(setup.games->filtered_games().size());
}
BENCHMARK(BM_SearchKeystroke)
    ->Args({0, 1000})
    ->Args({0, 10000})
    ->Args({1, 1000})
    ->Args({1, 10000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Scrolls one card further per step, so each step brings one card into view whose cover is read from
// disk and shrunk (covers on disk for every game, as after the first visits). `arg`: covers on or off.
void BM_ScrollOneCard(benchmark::State& state) {
    PageSetup setup;
    const bool covers = state.range(0) != 0;
    setup.hub->settings().set(ARTWORK_ENABLED, covers);
    const auto art = setup.f.folder->path("artwork");
    std::filesystem::create_directories(art);
    // A Steam header's size, with noise: as costly to decode as a PNG of that size gets.
    QImage header(460, 215, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < header.height(); ++y) {
        for (int x = 0; x < header.width(); ++x) {
            seed = seed * 1664525U + 1013904223U;
            header.setPixel(x, y, 0xFF000000U | (seed >> 8));
        }
    }
    header.save(QString::fromStdString((art / "header.png").string()), "PNG");
    for (std::size_t i = 0; i < setup.f.library->games().size(); ++i)
        std::filesystem::create_hard_link(art / "header.png", art / (setup.f.library->uid_of(i) + ".png"));

    setup.hub->show_page(games::GAMES_PAGE);
    QApplication::processEvents();
    GameCardList* list = setup.games->card_list();
    for (auto _ : state) {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + GameCardList::ROW_HEIGHT);
        list->viewport()->repaint();
    }
}
// Fewer steps than cards: every step meets a card that has not been drawn yet.
BENCHMARK(BM_ScrollOneCard)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Counts paints of a game view that show cards.
struct FirstPaint : QObject {
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            auto* view = dynamic_cast<GameView*>(watched->parent());
            if (view != nullptr && view->viewport() == watched && view->card_count() > 0) seen = true;
        }
        return false;
    }
};

// From making the window (settings read, stores loaded, shell built) to the first paint of the card
// list with the stored games: 2,000 games in "games_cache.json", their folders on disk, no scan. The
// stored list is read LOAD_DELAY_MS after the window is built, as at every start.
void BM_StartToFirstCards(benchmark::State& state) {
    vopa::test::TempDir games_root;
    Json cache = Json::array();
    for (const Game& game : library(2000)) {
        Game stored = game;
        stored.install_dir = (games_root.path() / std::to_string(cache.size())).string();
        std::filesystem::create_directories(stored.install_dir);
        cache.push_back(game_to_json(stored));
    }
    const std::string cache_text = cache.dump();
    for (auto _ : state) {
        vopa::test::GamesHubFixture f;
        f.folder->ensure_exists();
        std::ofstream(f.folder->path(CACHE_FILE)) << cache_text;
        f.write_settings(Json{{"setup_complete", true}, {"scan_permission", false}});
        FirstPaint watch;
        qApp->installEventFilter(&watch);
        const auto started = std::chrono::steady_clock::now();
        f.install();
        GameHub& hub = f.make_hub();
        hub.start();
        while (!watch.seen) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const auto painted = std::chrono::steady_clock::now();
        qApp->removeEventFilter(&watch);
        state.SetIterationTime(std::chrono::duration<double>(painted - started).count());
        state.counters["cards"] = static_cast<double>(f.page->game_view()->card_count());
    }
}
BENCHMARK(BM_StartToFirstCards)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
