// Every mini-game window and the trophies page show only texts of the interface language.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/minigames/action_texts.h"
#include "hub/minigames/aim_texts.h"
#include "hub/minigames/board_game_texts.h"
#include "hub/minigames/clicker_texts.h"
#include "hub/minigames/minigame_texts.h"
#include "hub/minigames/ui/action_games.h"
#include "hub/minigames/ui/aim_trainer_feature.h"
#include "hub/minigames/ui/aim_trainer_game.h"
#include "hub/minigames/ui/board_games.h"
#include "hub/minigames/ui/clicker_feature.h"
#include "hub/minigames/ui/guess_game.h"
#include "hub/minigames/ui/minigames_feature.h"
#include "hub/minigames/ui/minigames_module.h"
#include "hub/minigames/ui/trophies_page.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/language_check.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

// Each mini-game title gets a catalogue row with no open action, and the install calls then supply
// those actions. Because the trophy file and the language are written before the hub starts, every
// window and page reads them on first use.
struct LanguageFixture : test::HubFixture {
    explicit LanguageFixture(const std::string& language) {
        folder->ensure_exists();
        history.load();
        for (const UiText& title :
             {clicker_texts::TITLE, texts::GUESS_TITLE, texts::REACTION_TITLE, aim_texts::TITLE,
              texts::TIC_TAC_TOE_TITLE, texts::MEMORY_TITLE, texts::SNAKE_TITLE, texts::MINES_TITLE,
              texts::TILES_TITLE, texts::SIMON_TITLE, texts::COLOUR_MATCH_TITLE, texts::MATH_TITLE,
              texts::CATCH_TITLE})
            composition.minigames.push_back({"", title, title, {}});
        // All installed games share this scripted random and a fixed wall clock of 1,000,000.
        auto support = std::make_shared<MiniGameSupport>(history, std::make_unique<test::ScriptedRandom>(),
                                                         [] { return 1'000'000.0; });
        install_minigames_feature(composition, support);
        install_board_games(composition, support);
        install_aim_trainer(composition, support);
        install_action_games(composition, support);
        // The returned trophies page is kept for rendering later; the lambda gives it a single
        // Steam game to choose.
        page = install_clicker_feature(composition, support, [] {
            return std::vector<SteamGameChoice>{{"Das Spiel des Lebens", "620", std::string(40, 'a')}};
        });
        // A perfect aim run shows its row on the trophies page.
        write_store(folder->path(TROPHY_FILE), Json{{"_local",
                                                     {{"aim_perfect",
                                                       {{"title", "Aim Perfektion"},
                                                        {"score", 100},
                                                        {"points", 4321},
                                                        {"accuracy", 97.5},
                                                        {"weapon", "Moving Discs"}}}}}});
        write_settings(Json{{"setup_complete", true}, {"language", language}});
        EXPECT_TRUE(make_hub().start());
    }

    // Opens the catalogue row `title` and answers its window.
    MiniGameWindow* open(const UiText& title) {
        // Every row with this title is opened, and then the window is found by its game_title,
        // which must equal the title's source text.
        for (MiniGameEntry& row : composition.minigames) {
            if (!(row.title == title)) continue;
            EXPECT_TRUE(row.open) << title.source;
            row.open(*hub);
        }
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<MiniGameWindow*>(widget);
                window && !window->finished() && window->game_title() == title.source)
                return window;
        // Returns nullptr after recording a failure, so callers can skip that game.
        ADD_FAILURE() << "no window for " << title.source;
        return nullptr;
    }

    std::shared_ptr<TrophiesPage> page;
    sessions::History history{*folder, [] { return 1'000'000.0; }};
};

// What the windows and the page show: every window as it opens, some after a few moves (counted
// texts), the aim trainer's end screen (painted) and the trophies page with a Steam list loaded.
std::vector<std::string> everything_shown(LanguageFixture& f) {
    std::vector<std::string> shown;
    const auto add = [&shown](const std::vector<std::string>& texts) {
        shown.insert(shown.end(), texts.begin(), texts.end());
    };
    for (const MiniGameEntry& row : std::vector<MiniGameEntry>(f.composition.minigames)) {
        MiniGameWindow* window = f.open(row.title);
        if (window == nullptr) continue;
        if (auto* guess = dynamic_cast<GuessGame*>(window)) {
            // The scripted target is 1: one wrong and one right guess.
            for (const char* number : {"5", "1"}) {
                guess->findChild<QLineEdit*>("guess_entry")->setText(number);
                guess->check();
                add(test::shown_texts(*guess));
            }
        }
        if (auto* aim = dynamic_cast<AimTrainerGame*>(window)) {
            // A sound output that does nothing keeps the round from playing audio.
            aim->set_sound_output([](std::string_view) {});
            aim->start_round();
            add(test::shown_texts(*aim));
            // Ticking until the round stops produces the end screen, whose painted texts are not
            // widgets and so are added by hand.
            while (aim->trainer().running())
                aim->tick();
            const auto& end = aim->end_screen();
            if (end) add({end->result, end->detail, end->feedback});
        }
        add(test::shown_texts(*window));
        window->finish();
    }
    // Rendering one achieved achievement makes the page show a loaded Steam list before its texts
    // are collected.
    f.hub->show_page(minigames::TROPHIES_PAGE);
    f.page->render_achievements(
        {"Das Spiel des Lebens", "620", std::string(40, 'a')},
        Json::parse(R"({"playerstats": {"achievements": [{"apiname": "ACH_ONE", "achieved": 1}]}})"));
    add(test::shown_texts(*f.hub->page()));
    // The hub's status line is collected too, since games write texts there.
    add({f.hub->status_var().get()});
    return shown;
}

// For each language, every collected text must belong to that language; foreign_texts returns the
// ones that do not.
TEST(MiniGameLanguage, WindowsAndTheTrophiesPageShowNothingOfTheOtherLanguage) {
    for (const std::string language : {"de", "en"}) {
        SCOPED_TRACE(language);
        LanguageFixture f(language);
        const std::vector<std::string> shown = everything_shown(f);
        EXPECT_EQ(test::foreign_texts(shown, language), std::vector<std::string>{});
    }
}

// In English the window title is translated while the history keeps the German title. The user's
// game name is shown unchanged, and an empty achievements document gives a count of 0/0.
TEST(MiniGameLanguage, EnglishShowsTranslatedTitlesAndKeepsUserContentAndTheGermanHistoryTitle) {
    LanguageFixture f("en");
    MiniGameWindow* guess = f.open(texts::GUESS_TITLE);
    ASSERT_NE(guess, nullptr);
    EXPECT_EQ(guess->windowTitle(), "Number Hunt");
    guess->finish();
    // Totals stay under one title whatever the language was.
    EXPECT_EQ(f.history.entries().back()["title"], "Zahlenjagd");

    f.hub->show_page(minigames::TROPHIES_PAGE);
    f.page->render_achievements({"Das Spiel des Lebens", "620", std::string(40, 'a')}, Json::object());
    EXPECT_EQ(f.hub->page()->findChild<QLabel*>("achievements_header")->text(),
              "Das Spiel des Lebens: 0/0 unlocked");
}

// The scripted target is hit on the first guess, so the count of 1 must take the singular in both
// languages.
TEST(MiniGameLanguage, CountedTextsTakeTheSingularOfTheirLanguage) {
    for (const auto& [language, right] :
         {std::pair{"de", "Richtig! 1 Versuch 🎉"}, std::pair{"en", "Right! 1 try 🎉"}}) {
        SCOPED_TRACE(language);
        LanguageFixture f(language);
        auto* guess = dynamic_cast<GuessGame*>(f.open(texts::GUESS_TITLE));
        ASSERT_NE(guess, nullptr);
        guess->findChild<QLineEdit*>("guess_entry")->setText("1");  // the scripted target
        guess->check();
        EXPECT_EQ(guess->findChild<QLabel*>("guess_result")->text(), right);
        guess->finish();
    }
}

}  // namespace
}  // namespace vopa::minigames
