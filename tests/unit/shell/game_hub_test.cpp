// The main window: first start, sidebar, page switching, composed start and close sequences, chrome.
#include "hub/shell/game_hub.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/i18n/translator.h"
#include "hub/phone/ui/phone_module.h"
#include "hub/shell/setup_dialogs.h"
#include "hub/shell/title_bar.h"
#include "hub/shell/ui_busy.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"

namespace vopa {
namespace {

using test::HubFixture;
using test::wait_until;
using test::when_modal;

// Gathers the label of each sidebar page button in the order findChildren returns them. Only
// object names starting with "nav_" count, so sidebar actions and window buttons stay out of the
// comparison.
std::vector<std::string> sidebar_texts(GameHub& hub) {
    std::vector<std::string> texts;
    for (QPushButton* button : hub.findChildren<QPushButton*>()) {
        // Buttons double "&" so it shows literally.
        if (button->objectName().startsWith("nav_"))
            texts.push_back(button->text().replace("&&", "&").toStdString());
    }
    return texts;
}

// Cancelling still leaves its traces on disk. start() returns false and the window stays hidden,
// but the settings file already exists with setup_complete false and a client_id of 36 characters,
// and the secure file has been written too.
TEST(GameHub, CancelledFirstRunShowsNoWindowAndLeavesTheSettings) {
    HubFixture f;
    GameHub& hub = f.make_hub();
    // when_modal must be registered before start(), because start() opens the wizard as a modal
    // dialog and the callback has to answer it from inside that call.
    when_modal([](QWidget* wizard) { static_cast<SetupWizard*>(wizard)->cancel(); });
    EXPECT_FALSE(hub.start());
    EXPECT_FALSE(hub.isVisible());
    Json settings = load_json(f.folder->path(SETTINGS_FILE), nullptr);
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings["setup_complete"], false);
    // Only the length of the generated id is checked, since its value differs on every run.
    EXPECT_EQ(settings["client_id"].get<std::string>().size(), 36u);
    EXPECT_TRUE(std::filesystem::exists(f.folder->path(SECURE_FILE)));
}

TEST(GameHub, FinishedWizardStoresTheChoicesThenRunsTheFirstRunStepsThenOpensTheWindow) {
    HubFixture f;
    std::vector<std::string> seen;
    // The probe calls next first and records afterwards, so it sees the state left by the inner
    // first-run steps. "Mia" shows the trimmed wizard name is already in the settings. "no window
    // yet" shows these steps run before the window is built.
    f.composition.first_run.wrap("probe", [&](const auto& next, GameHub& hub) {
        next(hub);
        seen.push_back(hub.settings().value(DISPLAY_NAME).get<std::string>());
        seen.push_back(hub.window_built() ? "window" : "no window yet");
    });
    GameHub& hub = f.make_hub();
    when_modal([](QWidget* dialog) {
        auto* wizard = static_cast<SetupWizard*>(dialog);
        // The surrounding spaces are typed on purpose: the stored display name and the title bar
        // both end up as "Mia", so finishing trims the name.
        wizard->name_field()->setText("  Mia  ");
        wizard->finish();
    });
    ASSERT_TRUE(hub.start());
    EXPECT_TRUE(hub.isVisible());
    EXPECT_EQ(seen, (std::vector<std::string>{"Mia", "no window yet"}));
    Json settings = load_json(f.folder->path(SETTINGS_FILE), nullptr);
    EXPECT_EQ(settings["display_name"], "Mia");
    EXPECT_EQ(settings["setup_complete"], true);
    EXPECT_EQ(hub.titlebar()->user_label()->text(), "Mia");
}

// With setup_complete already true, start() opens no wizard and never enters the first_run hook,
// so the probe's flag stays false.
TEST(GameHub, StartWithoutTheWizardSkipsTheFirstRunSteps) {
    HubFixture f;
    f.write_settings(Json{{"setup_complete", true}});
    bool ran = false;
    f.composition.first_run.wrap("probe", [&](const auto& next, GameHub& hub) {
        ran = true;
        next(hub);
    });
    ASSERT_TRUE(f.make_hub().start());
    EXPECT_FALSE(ran);
}

// Starts every test past the wizard with a known display name. TearDown puts "de" back because
// set_active_language is a free function, and its setting outlives the test that switched to
// English.
class RunningHub : public ::testing::Test {
  protected:
    void SetUp() override { f.write_settings(Json{{"setup_complete", true}, {"display_name", "Mia"}}); }
    void TearDown() override { i18n::set_active_language("de"); }
    HubFixture f;
};

// A page as a module declares it.
const PageEntry PHONE_PAGE{"mobile", "📱", VOPA_TEXT("phone", "Handy Web Hub"), {}};

// The page added here comes after the eight already in the composition. Each entry is its icon,
// two spaces, then the translated title. The status line starts at the German ready text and then
// shows whatever status_var is set to.
TEST_F(RunningHub, SidebarListsThePagesWithTheUnitPageLast) {
    f.composition.add_page(PHONE_PAGE);
    GameHub& hub = f.make_hub();
    ASSERT_TRUE(hub.start());
    EXPECT_EQ(sidebar_texts(hub),
              (std::vector<std::string>{"🎮  Spiele", "🧩  Apps", "✨  Entdecken", "🎬  Filme, Videos & Anime",
                                        "🕘  Verlauf", "🏆  Trophäen", "👥  Freunde & Chat", "⚙  Einstellungen",
                                        "📱  Handy Web Hub"}));
    auto* status = hub.findChild<QLabel*>("status_line");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), "Bereit");
    hub.status_var().set("Scan läuft");
    EXPECT_EQ(status->text(), "Scan läuft");
}

TEST_F(RunningHub, EnglishSidebarUnitPageAndStatusLine) {
    // Any spelling of English, as a hand-edited settings file may hold it.
    f.write_settings(Json{{"setup_complete", true}, {"language", "EN-gb"}});
    f.composition.add_page(PHONE_PAGE);
    GameHub& hub = f.make_hub();
    ASSERT_TRUE(hub.start());
    auto texts = sidebar_texts(hub);
    EXPECT_EQ(texts.front(), "🎮  Games");
    // Index 5 is the sixth entry, the achievements page, in the order the German test above lists
    // them.
    EXPECT_EQ(texts[5], "🏆  Achievements");
    EXPECT_EQ(texts.back(), "📱  Phone Web Hub");
    EXPECT_EQ(hub.findChild<QLabel*>("status_line")->text(), "Ready");
    // The status line shows what it is given: its callers translate.
    hub.status_var().set("Bereit");
    EXPECT_EQ(hub.findChild<QLabel*>("status_line")->text(), "Bereit");

    hub.show_page(phone::MOBILE_PAGE);  // no builder: the page's own title and the note
    // Comparing the complete label list shows the builderless page holds exactly its title and the
    // note, and nothing else.
    std::vector<QString> shown;
    for (QLabel* label : hub.page()->findChildren<QLabel*>())
        shown.push_back(label->text());
    EXPECT_EQ(shown, (std::vector<QString>{"Phone Web Hub", "Nothing here yet."}));
}

// A sidebar action gets the object name "action_" plus its key, and its text is the icon, one
// space and the label translated into the active language. Clicking it runs the callback once. The
// final check shows that no such button appears unless the composition lists it.
TEST_F(RunningHub, SidebarActionsComeFromTheCompositionInTheirLanguage) {
    f.write_settings(Json{{"setup_complete", true}, {"language", "en"}});
    int runs = 0;
    f.composition.sidebar_actions.push_back(
        {"scan", "↻", VOPA_TEXT("games", "Neu scannen"), [&](GameHub&) { ++runs; }});
    GameHub& hub = f.make_hub();
    ASSERT_TRUE(hub.start());
    auto* action = hub.findChild<QPushButton*>("action_scan");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "↻ Rescan");
    action->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(hub.findChild<QPushButton*>("action_add_folder"), nullptr) << "the shell brings none itself";
}

TEST_F(RunningHub, ShowPageBuildsThePageOrLeavesItEmpty) {
    std::vector<std::string> built;
    // Only the history entry gets a builder. It records current_page(), which is therefore already
    // set to the page being built when build runs.
    for (PageEntry& page : f.composition.pages) {
        if (page.key == PageKey{"history"}) {
            page.build = [&built](GameHub& hub) {
                built.push_back(std::string(hub.current_page().name));
                hub.page_header("Verlauf", "Zuletzt gespielt");
            };
        }
    }
    GameHub& hub = f.make_hub();
    ASSERT_TRUE(hub.start());
    // The sidebar click goes through the same page switch as show_page, so the builder runs once
    // here.
    hub.findChild<QPushButton*>("nav_history")->click();
    EXPECT_EQ(built, std::vector<std::string>{"history"});
    EXPECT_FALSE(hub.page()->findChildren<QLabel*>().isEmpty());

    // An unknown key is still taken as the current page. With no entry to build, it leaves the
    // page area without a single child widget.
    hub.show_page(PageKey{"no_such_page"});
    EXPECT_EQ(hub.current_page(), PageKey{"no_such_page"});
    EXPECT_TRUE(hub.page()->findChildren<QWidget*>().isEmpty());
    // The page is built again on the second visit, so the history builder has now run twice.
    hub.findChild<QPushButton*>("nav_history")->click();
    EXPECT_EQ(built.size(), 2u) << "the sidebar still works";
}

TEST_F(RunningHub, StartAndCloseSequencesNestInLoadOrder) {
    std::vector<std::string> order;
    // Wrapping adds each wrapper outside the earlier ones. "310", wrapped last, therefore starts
    // first and finishes last in both sequences. "(shown)" on both "after" lines shows the window
    // is visible once the innermost start step returns.
    for (const char* unit : {"301", "310"}) {
        f.composition.start_sequence.wrap(unit, [&order, unit](const auto& next, GameHub& hub) {
            order.push_back(std::string(unit) + " before");
            next(hub);
            order.push_back(std::string(unit) + " after" + (hub.isVisible() ? " (shown)" : ""));
        });
        f.composition.close_sequence.wrap(unit, [&order, unit](const auto& next, GameHub& hub) {
            order.push_back(std::string(unit) + " close");
            next(hub);
        });
    }
    // The base close step destroys the hub. The QPointer turns null instead of dangling, which is
    // what wait_until polls for.
    QPointer<GameHub> hub = &f.make_hub();
    ASSERT_TRUE(hub->start());
    hub->on_close();
    EXPECT_EQ(order, (std::vector<std::string>{"310 before", "301 before", "301 after (shown)",
                                               "310 after (shown)", "310 close", "301 close"}));
    EXPECT_TRUE(wait_until([&] { return hub.isNull(); })) << "the base close destroys the window";
}

TEST_F(RunningHub, MaximiseRestoreAndNoDragWhileMaximised) {
    GameHub& hub = f.make_hub();
    ASSERT_TRUE(hub.start());
    // A known, non-maximised rectangle, so that restoring can be compared against it exactly.
    hub.setGeometry(100, 80, 1200, 700);
    const QRect before = hub.geometry();
    hub.toggle_maximize();
    EXPECT_TRUE(hub.maximized());
    // The whole screen (the small offscreen test screen is widened to the window's minimum size).
    const QRect screen = hub.screen()->geometry();
    // If the screen is smaller than minimumSize, the expected rectangle keeps the screen's top
    // left but takes the larger minimum width or height.
    const QRect maximised(screen.topLeft(), screen.size().expandedTo(hub.minimumSize()));
    EXPECT_EQ(hub.geometry(), maximised);

    TitleBar* bar = hub.titlebar();
    // A point inside the title bar. Press, move by (50, 40) and release make up a drag that would
    // move a window that is not maximised.
    const QPointF inside(300, 10);
    QMouseEvent press(QEvent::MouseButtonPress, inside, bar->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, inside + QPointF(50, 40), bar->mapToGlobal(inside) + QPointF(50, 40),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside + QPointF(50, 40),
                        bar->mapToGlobal(inside) + QPointF(50, 40), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers synchronously, so the geometry can be checked as soon as the three calls
    // return.
    QApplication::sendEvent(bar, &press);
    QApplication::sendEvent(bar, &move);
    QApplication::sendEvent(bar, &release);
    EXPECT_EQ(hub.geometry(), maximised) << "nothing moves while maximised";

    // The second toggle restores exactly the rectangle from before maximising.
    hub.toggle_maximize();
    EXPECT_FALSE(hub.maximized());
    EXPECT_EQ(hub.geometry(), before);
}

TEST_F(RunningHub, DragMovesTheWindowAndHoldsTheBusyFlag) {
    GameHub& hub = f.make_hub();
    ASSERT_TRUE(hub.start());
    hub.move(100, 80);
    const QPoint start = hub.pos();
    TitleBar* bar = hub.titlebar();
    // The drag is built in global coordinates from the frame's top left and mapped into the bar
    // for each event. The window then moves by the pointer's total offset: two moves ending at
    // (60, 40) move it by (60, 40).
    const QPoint global = hub.frameGeometry().topLeft() + QPoint(300, 10);
    auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(bar->mapFromGlobal(at)), QPointF(at), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
    // ui_busy is raised as soon as the button is pressed on the bar, before any movement.
    EXPECT_TRUE(hub.ui_busy().busy());
    send(QEvent::MouseMove, global + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, global + QPoint(60, 40), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, global + QPoint(60, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(hub.pos(), start + QPoint(60, 40));
    EXPECT_TRUE(hub.ui_busy().busy()) << "busy until shortly after the drag";
    // The flag drops by itself some time after the release, so a longer timeout is given here.
    EXPECT_TRUE(wait_until([&] { return !hub.ui_busy().busy(); }, 2000));
}

TEST_F(RunningHub, ErrorsInTimersAreDropped) {
    GameHub& hub = f.make_hub();
    ASSERT_TRUE(hub.start());
    bool after = false;
    // The first callback throws with a delay of 0. The second still runs, so an exception in one
    // scheduled callback does not stop the ones after it.
    hub.schedule(0, [] { throw std::runtime_error("boom"); });
    hub.schedule(5, [&after] { after = true; });
    EXPECT_TRUE(wait_until([&] { return after; }));
}

}  // namespace
}  // namespace vopa
