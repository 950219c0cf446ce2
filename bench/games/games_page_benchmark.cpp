// The games page with 5,000 games: building the page (header, filters, list, first paint), one
// search keystroke up to the repainted list, and scrolling with cover files on disk. Runs offscreen.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include "tests/support/games_hub_fixture.h"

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

    PageSetup() {
        f.install();
        f.write_settings(Json{{"setup_complete", true}, {"scan_permission", false}});
        hub = &f.make_hub();
        hub->start();
        games = f.page.get();
        f.library->set_games(library(5000));
        hub->resize(1440, 860);
        QApplication::processEvents();
    }
};

void BM_BuildGamesPage(benchmark::State& state) {
    PageSetup setup;
    for (auto _ : state) {
        setup.hub->show_page("games");
        setup.games->card_list()->viewport()->repaint();
        state.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildGamesPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchKeystroke(benchmark::State& state) {
    PageSetup setup;
    setup.hub->show_page("games");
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
        setup.games->card_list()->viewport()->repaint();
    }
    state.counters["shown"] = static_cast<double>(setup.games->filtered_games().size());
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

// Scrolls one card further per step, so each step brings one card into view whose cover is read from
// disk and shrunk (covers on disk for every game, as after the first visits). `arg`: covers on or off.
void BM_ScrollOneCard(benchmark::State& state) {
    PageSetup setup;
    const bool covers = state.range(0) != 0;
    setup.hub->settings().set("artwork_enabled", covers);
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

    setup.hub->show_page("games");
    QApplication::processEvents();
    GameCardList* list = setup.games->card_list();
    for (auto _ : state) {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + GameCardList::ROW_HEIGHT);
        list->viewport()->repaint();
    }
}
// Fewer steps than cards: every step meets a card that has not been drawn yet.
BENCHMARK(BM_ScrollOneCard)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
