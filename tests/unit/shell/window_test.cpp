// The main window on small screens, resized from its edges, remembering where it was, and showing
// where the user is.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include "hub/apps/ui/apps_module.h"
#include "hub/games/ui/games_module.h"
#include "hub/shell/edge_resize.h"
#include "hub/shell/window_fit.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"

namespace vopa {
namespace {

// fit_window takes a preferred size, a minimum and the available area. On 1366x728 the size is cut
// to the screen, and the 1080x680 minimum still fits. On 1024x600 both are cut to the screen. On a
// large screen the preferred 1440x860 stays.
TEST(WindowFit, TheWindowAndItsMinimumFitASmallScreen) {
    const QRect laptop(0, 0, 1366, 728);  // 1366x768 without its taskbar
    const WindowFit small = fit_window({1440, 860}, {1080, 680}, laptop);
    EXPECT_EQ(small.size, QSize(1366, 728));
    EXPECT_EQ(small.minimum, QSize(1080, 680));
    const WindowFit tiny = fit_window({1440, 860}, {1080, 680}, QRect(0, 0, 1024, 600));
    EXPECT_EQ(tiny.size, QSize(1024, 600));
    EXPECT_EQ(tiny.minimum, QSize(1024, 600));
    const WindowFit large = fit_window({1440, 860}, {1080, 680}, QRect(0, 0, 2560, 1400));
    EXPECT_EQ(large.size, QSize(1440, 860));
}

TEST(WindowFit, RememberedGeometryIsMovedOntoTheScreenOrIgnored) {
    const QRect screen(0, 0, 1920, 1040);
    const QSize minimum(1080, 680);
    struct Case {
        const char* name;
        Json stored;
        std::optional<QRect> geometry;
    };
    // Off to the right moves x to 1920 − 1200 = 720, so the right edge meets the screen's. The
    // oversized rectangle becomes the whole screen at the origin. The tiny one grows to the
    // minimum at its own position. A non-object, or a field holding text, gives nullopt.
    const Case cases[] = {
        {"kept", geometry_json(QRect(100, 50, 1200, 800), false), QRect(100, 50, 1200, 800)},
        {"off to the right", geometry_json(QRect(5000, 50, 1200, 800), false), QRect(720, 50, 1200, 800)},
        {"larger than the screen", geometry_json(QRect(-50, -50, 4000, 3000), true), QRect(0, 0, 1920, 1040)},
        {"below the minimum", geometry_json(QRect(10, 10, 200, 100), false), QRect(10, 10, 1080, 680)},
        {"not a map", Json("big"), std::nullopt},
        {"a text value", Json{{"x", "1"}, {"y", 0}, {"width", 1200}, {"height", 800}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(remembered_geometry(c.stored, minimum, screen), c.geometry);
    }
}

TEST(EdgeResize, EdgesNearThePointer) {
    const QSize size(1000, 700);
    // Points within a few pixels of an edge report that edge, and a corner reports both. In a
    // 1000x700 window, (998, 350) is the right edge, while the centre reports none.
    EXPECT_EQ(EdgeResize::edges_at(size, {2, 2}), Qt::LeftEdge | Qt::TopEdge);
    EXPECT_EQ(EdgeResize::edges_at(size, {998, 350}), Qt::RightEdge);
    EXPECT_EQ(EdgeResize::edges_at(size, {500, 697}), Qt::BottomEdge);
    EXPECT_EQ(EdgeResize::edges_at(size, {500, 350}), Qt::Edges());
}

struct WindowTest : ::testing::Test {
    test::HubFixture f;

    // Writes the given settings, then builds and starts a hub. The default skips the wizard.
    GameHub& start(Json settings = Json{{"setup_complete", true}}) {
        f.write_settings(settings);
        GameHub& hub = f.make_hub();
        EXPECT_TRUE(hub.start());
        return hub;
    }

    void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
        // The local point is mapped to global through the target itself, and sendEvent delivers
        // the event synchronously.
        QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(WindowTest, DraggingTheRightEdgeResizesTheWindow) {
    GameHub& hub = start();
    hub.resize(1200, 760);
    const QSize before = hub.size();
    // Two pixels inside the right edge at mid height. Dragging 100 to the right widens the window
    // by 100 and leaves the height alone.
    const QPoint edge(hub.width() - 2, hub.height() / 2);
    mouse(&hub, QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
    mouse(&hub, QEvent::MouseMove, edge + QPoint(100, 0), Qt::NoButton, Qt::LeftButton);
    mouse(&hub, QEvent::MouseButtonRelease, edge + QPoint(100, 0), Qt::LeftButton, Qt::NoButton);
    // The offscreen platform cannot resize a window itself: the hub follows the pointer.
    EXPECT_EQ(hub.size(), before + QSize(100, 0));
}

TEST_F(WindowTest, SizePlaceAndMaximisedStateAreRememberedAcrossRuns) {
    GameHub& hub = start();
    hub.setGeometry(120, 80, 1150, 700);
    // Closing writes window_geometry into the settings file. The test waits until the hub is
    // destroyed before reading that file.
    hub.on_close();
    ASSERT_TRUE(test::wait_until([&] { return f.hub.isNull(); }));
    const Json stored = load_json(f.folder->path(SETTINGS_FILE), Json())["window_geometry"];
    EXPECT_EQ(stored["width"], 1150);
    EXPECT_EQ(stored["height"], 700);
    EXPECT_EQ(stored["maximized"], false);

    // The next run opens there, fitted to this (small, offscreen) screen.
    GameHub& again = f.make_hub();
    ASSERT_TRUE(again.start());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(again.width(), std::min(1150, available.width()));
}

TEST_F(WindowTest, TheSidebarMarksTheCurrentPageAndEmptyPagesSaySo) {
    GameHub& hub = start();
    // show_page sets the "current" property on the matching nav button and clears it on the
    // others. A page without a builder holds the "empty_page" note.
    hub.show_page(apps::APPS_PAGE);
    auto* apps = hub.findChild<QPushButton*>("nav_apps");
    auto* games = hub.findChild<QPushButton*>("nav_games");
    EXPECT_TRUE(apps->property("current").toBool());
    EXPECT_FALSE(games->property("current").toBool());
    auto* note = hub.page()->findChild<QLabel*>("empty_page");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "Hier gibt es noch nichts.");
    hub.show_page(games::GAMES_PAGE);
    EXPECT_TRUE(games->property("current").toBool());
    EXPECT_FALSE(apps->property("current").toBool());
}

// Every sidebar entry, current or not, in either language, fits its button at the smallest window.
TEST_F(WindowTest, NoSidebarEntryIsCutAtTheSmallestWindowInEitherLanguage) {
    // For each language, a fresh hub at the 1080x680 minimum shows each page in turn.
    // processEvents lets layouts settle before every nav button's size hint is compared with its
    // actual width.
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        f.write_settings(Json{{"setup_complete", true}, {"language", language}});
        GameHub& hub = f.make_hub();
        ASSERT_TRUE(hub.start());
        hub.resize(1080, 680);
        for (const PageEntry& page : f.composition.pages) {
            hub.show_page(page.key);
            QApplication::processEvents();
            for (QPushButton* entry : hub.findChildren<QPushButton*>()) {
                if (!entry->objectName().startsWith("nav_")) continue;
                EXPECT_LE(entry->sizeHint().width(), entry->width())
                    << entry->text().toStdString() << " while " << page.key.name << " is shown";
            }
        }
        // Each round's hub is deleted by hand before the next round makes the other language's
        // hub.
        delete &hub;
    }
}

TEST_F(WindowTest, TheMaximiseButtonTurnsIntoRestoreWhileMaximised) {
    GameHub& hub = start();
    auto* button = hub.findChild<QPushButton*>("window_maximize");
    ASSERT_NE(button, nullptr);
    const QString maximise = button->text();
    // Maximising changes the button's text and gives it the restore tooltip. A second click brings
    // back the original text and the maximise tooltip.
    button->click();
    EXPECT_NE(button->text(), maximise);
    EXPECT_EQ(button->toolTip(), "Wiederherstellen");
    button->click();
    EXPECT_EQ(button->text(), maximise);
    EXPECT_EQ(button->toolTip(), "Maximieren");
}

}  // namespace
}  // namespace vopa
