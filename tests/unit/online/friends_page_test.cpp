// The friends and chat page in a real main window (offscreen): the online list, the chats, relay text
// shown as plain text, sending, joining, blocking and the page with online mode off.
#include "hub/online/ui/friends_page.h"

#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/base_settings.h"
#include "hub/i18n/translator.h"
#include "hub/online/online_settings.h"
#include "hub/online/ui/online_feature.h"
#include "hub/online/ui/online_module.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/sessions/process_watch.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/language_check.h"
#include "tests/support/qt_helpers.h"

namespace vopa::online {
namespace {

using vopa::test::wait_until;

const std::string HOSTILE_HTML = "<b>fett</b> <a href=\"javascript:alert(1)\">klick</a> <img src=x>";

struct FriendsPageTest : ::testing::Test {
    test::HubFixture f;
    std::unique_ptr<sessions::History> history;
    std::unique_ptr<sessions::ProcessWatch> watch;
    std::shared_ptr<FriendsPage> friends;
    test::FakeDialogs* dialogs = &f.fake_dialogs();
    GameHub* hub = nullptr;
    std::string me;

    void start(bool online, const std::string& relay_url = "") {
        f.platform.processes = std::make_unique<platform::FakeProcessTable>();
        history = std::make_unique<sessions::History>(*f.folder, sessions::system_clock());
        watch = std::make_unique<sessions::ProcessWatch>(*history, f.platform.processes.get(), f.window,
                                                         sessions::system_clock());
        friends = install_online_feature(f.composition, *watch);
        // No relay is set: nothing leaves the machine, each tick only reports that.
        f.write_settings({{"setup_complete", true}, {"online_enabled", online}, {"relay_url", relay_url}});
        hub = &f.make_hub();
        ASSERT_TRUE(hub->start());
        me = hub->settings().get(CLIENT_ID);
        hub->show_page(online::FRIENDS_PAGE);
    }
    ~FriendsPageTest() override {
        delete f.hub.data();
        i18n::set_active_language("de");
    }

    // One tick of the relay link, with its answer taken in.
    void tick() {
        RelayLink& link = *friends->link();
        link.tick();
        ASSERT_TRUE(wait_until([&] { return !link.tick_in_flight(); }));
        link.drain();
    }
    void settle() {
        ASSERT_TRUE(wait_until([&] { return friends->link()->workers_running() == 0; }));
        friends->link()->drain();
    }
    std::string text_of(const char* name) {
        const auto labels = all<QLabel>(name);
        return labels.empty() ? std::string() : labels[0]->text().toStdString();
    }
    std::string indicator() {
        QApplication::processEvents();  // labels added to a shown window show once the loop has run
        for (QLabel* label : hub->findChildren<QLabel*>("indicator_online")) {
            if (label->isVisibleTo(hub)) return label->text().toStdString();
        }
        return {};
    }
    std::string sidebar_entry() { return hub->findChild<QPushButton*>("nav_friends")->text().toStdString(); }

    template <class W = QWidget>
    std::vector<W*> all(const char* name) {
        // New rows show once the event loop has run; those of an earlier drawing are hidden until
        // they are deleted.
        QApplication::processEvents();
        std::vector<W*> found;
        for (W* widget : hub->page()->findChildren<W*>(name)) {
            if (widget->isVisibleTo(hub->page())) found.push_back(widget);
        }
        return found;
    }
    void fill() {
        RelayLink& link = *friends->link();
        link.state().online_users = Json::array({
            {{"id", "anna"}, {"name", "Anna"}, {"game", "<i>Portal</i> 2"}, {"join_uri", "steam://run/620"}},
            {{"id", me}, {"name", "Mia"}, {"game", ""}, {"join_uri", ""}},
            {{"id", "bert"}, {"name", "Bert"}, {"game", ""}, {"join_uri", ""}},
        });
        friends->render_online_users();
        link.take_in_messages(Json::array({
            {{"id", 1}, {"from", "anna"}, {"from_name", "Anna"}, {"to", "*"}, {"text", HOSTILE_HTML}},
            {{"id", 2}, {"from", me}, {"from_name", "Mia"}, {"to", "*"}, {"text", "javascript:alert(2)"}},
            {{"id", 3}, {"from", "anna"}, {"from_name", "Anna"}, {"to", me}, {"text", "psst"}},
            {{"id", 4}, {"from", me}, {"from_name", "Mia"}, {"to", "bert"}, {"text", "an Bert"}},
        }));
    }
    std::vector<std::string> shown_texts() {
        std::vector<std::string> texts;
        for (QLabel* label : all<QLabel>("chat_text"))
            texts.push_back(label->text().toStdString());
        return texts;
    }
    QPushButton* button_in_row(const std::string& name, const char* button) {
        for (QWidget* row : all("friend_row")) {
            auto* label = row->findChild<QLabel*>("friend_name");
            if (label != nullptr && label->text().toStdString().ends_with(name))
                return row->findChild<QPushButton*>(button);
        }
        return nullptr;
    }
};

TEST_F(FriendsPageTest, ShowsUsersAndChatsAsPlainText) {
    start(true);
    ASSERT_EQ(all("friends_nobody").size(), 1U);
    fill();

    ASSERT_EQ(all("friend_row").size(), 2U);  // the user is not listed
    const auto names = all<QLabel>("friend_name");
    EXPECT_EQ(names[0]->text().toStdString(), "●  Anna");
    const auto games = all<QLabel>("friend_game");
    EXPECT_EQ(games[0]->text().toStdString(), "<i>Portal</i> 2");
    EXPECT_EQ(games[1]->text().toStdString(), "Im Hub");
    EXPECT_NE(button_in_row("Anna", "friend_join"), nullptr);
    EXPECT_EQ(button_in_row("Bert", "friend_join"), nullptr);

    EXPECT_EQ(shown_texts(), (std::vector<std::string>{HOSTILE_HTML, "javascript:alert(2)"}));
    EXPECT_EQ(all("chat_message_own").size(), 1U);
    EXPECT_EQ(all<QLabel>("chat_name")[1]->text().toStdString(), "Du");
    // Every label that shows relay data draws its text as it stands: no markup, no links.
    for (const char* name : {"friend_name", "friend_game", "chat_name", "chat_text", "chat_target_label"}) {
        for (QLabel* label : all<QLabel>(name)) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
            EXPECT_FALSE(label->openExternalLinks()) << name;
        }
    }

    button_in_row("Anna", "friend_chat")->click();
    EXPECT_EQ(all<QLabel>("chat_target_label")[0]->text().toStdString(), "Privat: Anna");
    EXPECT_EQ(shown_texts(), std::vector<std::string>{"psst"});
    // The target survives a rebuild of the page.
    hub->show_page(online::FRIENDS_PAGE);
    fill();
    EXPECT_EQ(all<QLabel>("chat_target_label")[0]->text().toStdString(), "Privat: Anna");
    EXPECT_EQ(shown_texts(), std::vector<std::string>{"psst"});
    all<QPushButton>("chat_global")[0]->click();
    EXPECT_EQ(all<QLabel>("chat_target_label")[0]->text().toStdString(), "Globaler Chat");
    EXPECT_EQ(shown_texts().size(), 2U);
}

TEST_F(FriendsPageTest, SendsTrimmedTextJoinsAfterAskingAndBlocksAfterAsking) {
    start(true);
    fill();
    auto* entry = all<QLineEdit>("chat_entry")[0];
    entry->setText("   ");
    all<QPushButton>("chat_send")[0]->click();
    EXPECT_EQ(entry->text().toStdString(), "   ");  // blanks are not sent and stay
    entry->setText("  hallo  ");
    all<QPushButton>("chat_send")[0]->click();
    // Without a relay the send fails: the text stays in the field, and the page says why, also after a
    // rebuild of the page.
    settle();
    EXPECT_EQ(entry->text().toStdString(), "  hallo  ");
    EXPECT_FALSE(entry->isReadOnly());
    const std::string not_sent =
        "Nicht gesendet: kein Relay-Server eingestellt. Die Nachricht bleibt im Feld.";
    EXPECT_EQ(text_of("chat_send_problem"), not_sent);
    hub->show_page(online::FRIENDS_PAGE);
    EXPECT_EQ(all<QLineEdit>("chat_entry")[0]->text().toStdString(), "  hallo  ");
    EXPECT_EQ(text_of("chat_send_problem"), not_sent);
    fill();

    auto* shell = static_cast<platform::FakeShell*>(f.platform.shell.get());
    button_in_row("Anna", "friend_join")->click();
    ASSERT_EQ(dialogs->questions().size(), 1U);
    EXPECT_NE(dialogs->questions()[0].find("steam://run/620"), std::string::npos);
    EXPECT_EQ(shell->opened, std::vector<std::string>{"steam://run/620"});

    friends->link()->state().online_users[0]["join_uri"] = "ms-msdt://id PCWDiagnostic";
    friends->render_online_users();
    button_in_row("Anna", "friend_join")->click();
    EXPECT_EQ(shell->opened.size(), 1U);
    ASSERT_EQ(dialogs->warnings().size(), 1U);

    dialogs->yes = false;
    button_in_row("Bert", "friend_block")->click();
    EXPECT_EQ(dialogs->questions().back(),
              "Bert blockieren?\nDanach werden Nachrichten dieser Person nicht mehr angezeigt.");
    for (const test::FakeDialogs::Shown& box : dialogs->shown)
        EXPECT_TRUE(box.plain_text) << "names from the relay never turn into markup: " << box.text;
    EXPECT_EQ(friends->link()->workers_running(), 0);
}

// The relay's state is stated on the page and beside the status line, and an empty list says whether
// nobody is online or the relay is not reached.
TEST_F(FriendsPageTest, TheConnectionIsStatedOnThePageAndBesideTheStatusLine) {
    start(true);
    EXPECT_EQ(indicator(), "● Verbinde …");
    tick();
    EXPECT_EQ(text_of("online_connection"), "Nicht verbunden: kein Relay-Server eingestellt");
    EXPECT_EQ(text_of("friends_nobody"), "Nicht verbunden.");
    EXPECT_EQ(indicator(), "● Nicht verbunden");
    EXPECT_EQ(hub->status_var().get(), "Bereit") << "the status line stays the user's";

    test::FakeHttpServer relay;
    relay.answer("/presence", {.content_type = "application/json", .body = R"({"users": []})"});
    relay.answer("/messages?since=0", {.content_type = "application/json", .body = R"({"messages": []})"});
    relay.answer("/heartbeat", {.content_type = "application/json", .body = "{}"});
    hub->settings().set(RELAY_URL, relay.origin());
    friends->rebuild_client();
    tick();
    EXPECT_EQ(text_of("online_connection"), "Mit dem Relay-Server verbunden");
    EXPECT_EQ(text_of("friends_nobody"), "Niemand sonst online.");
    EXPECT_EQ(indicator(), "● Verbunden");
}

// A private message is marked on its sender's entry and in the sidebar until its chat is opened; what
// was read stays read.
TEST_F(FriendsPageTest, UnreadPrivateMessagesAreMarkedUntilTheirChatIsOpened) {
    start(true);
    fill();
    EXPECT_EQ(all<QLabel>("friend_unread").size(), 1U);
    EXPECT_EQ(text_of("friend_unread"), "✉ 1");
    EXPECT_TRUE(sidebar_entry().ends_with("✉ 1")) << sidebar_entry();

    button_in_row("Anna", "friend_chat")->click();
    EXPECT_TRUE(all<QLabel>("friend_unread").empty());
    EXPECT_FALSE(sidebar_entry().ends_with("✉ 1")) << sidebar_entry();
    EXPECT_EQ(hub->settings().value(online::CHAT_READ), Json({{"anna", 3}}));

    // A new one while the chat is open is read at once; one while another chat is open is not.
    friends->link()->take_in_messages(
        Json::array({{{"id", 5}, {"from", "anna"}, {"from_name", "Anna"}, {"to", me}, {"text", "da?"}}}));
    EXPECT_TRUE(all<QLabel>("friend_unread").empty());
    all<QPushButton>("chat_global")[0]->click();
    friends->link()->take_in_messages(
        Json::array({{{"id", 6}, {"from", "bert"}, {"from_name", "Bert"}, {"to", me}, {"text", "hi"}}}));
    EXPECT_EQ(text_of("friend_unread"), "✉ 1");
    EXPECT_TRUE(sidebar_entry().ends_with("✉ 1"));
}

// A long message shows every line it wraps into.
TEST_F(FriendsPageTest, ALongMessageShowsWhole) {
    start(true);
    std::string text;
    for (int word = 0; word < 160; ++word)
        text += "Wort" + std::to_string(word) + " ";
    text += "ENDE";
    friends->link()->take_in_messages(
        Json::array({{{"id", 1}, {"from", "anna"}, {"from_name", "Anna"}, {"to", "*"}, {"text", text}}}));
    // Wide enough that the message column is wider than the wrap width.
    hub->resize(1700, 900);
    hub->show();
    QApplication::processEvents();
    auto labels = all<QLabel>("chat_text");
    ASSERT_EQ(labels.size(), 1U);
    ASSERT_TRUE(wait_until([&] { return labels[0]->height() > 0; }));
    ASSERT_GT(labels[0]->parentWidget()->width(), labels[0]->width()) << "the text is narrower than its box";
    EXPECT_GE(labels[0]->height(), labels[0]->heightForWidth(labels[0]->width()));
    EXPECT_GT(labels[0]->height(), 3 * labels[0]->fontMetrics().lineSpacing());
    // Scrolled to the newest message, its last line lies inside the visible area.
    auto* scroll = hub->page()->findChild<QScrollArea*>("chat_scroll");
    ASSERT_TRUE(wait_until(
        [&] { return scroll->verticalScrollBar()->value() == scroll->verticalScrollBar()->maximum(); }));
    const QPoint bottom = labels[0]->mapTo(scroll->viewport(), QPoint(0, labels[0]->height()));
    EXPECT_LE(bottom.y(), scroll->viewport()->height());
}

// A block is listed on the page and can be undone.
TEST_F(FriendsPageTest, ABlockedUserIsListedAndCanBeUnblocked) {
    test::FakeHttpServer relay;
    relay.answer("/block", {.content_type = "application/json", .body = R"({"ok": true})"});
    start(true, relay.origin());
    fill();
    button_in_row("Bert", "friend_block")->click();
    settle();
    ASSERT_EQ(all("blocked_row").size(), 1U);
    EXPECT_EQ(text_of("blocked_name"), "Bert");
    EXPECT_EQ(hub->settings().value(online::BLOCKED_USERS),
              Json::array({{{"id", "bert"}, {"name", "Bert"}}}));

    all<QPushButton>("friend_unblock")[0]->click();
    settle();
    EXPECT_TRUE(all("blocked_row").empty());
    EXPECT_EQ(hub->settings().value(online::BLOCKED_USERS), Json::array());
    EXPECT_EQ(relay.seen_targets(), (std::vector<std::string>{"/block", "/block"}));
}

// The page in each of its states, its dialogs, the indicator and every connection and send failure it
// can state show nothing of the other language.
TEST_F(FriendsPageTest, EveryStateSpeaksOnlyTheInterfaceLanguage) {
    start(true);
    tick();  // no relay: not connected
    dialogs->yes = false;
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        // A change of language rebuilds the whole window.
        i18n::set_active_language(language);
        hub->rebuild_shell(online::FRIENDS_PAGE);
        std::vector<std::string> texts;
        const auto collect = [&] {
            QApplication::processEvents();
            for (const std::string& text : test::shown_texts(*hub->page()))
                texts.push_back(text);
            texts.push_back(indicator());
        };
        hub->settings().set(ONLINE_ENABLED, false);
        hub->show_page(online::FRIENDS_PAGE);
        collect();
        hub->settings().set(ONLINE_ENABLED, true);
        hub->show_page(online::FRIENDS_PAGE);
        collect();  // not connected, nobody listed

        fill();
        hub->settings().set(online::BLOCKED_USERS, Json::array({{{"id", "carl"}, {"name", "Carl"}}}));
        button_in_row("Anna", "friend_chat")->click();
        all<QLineEdit>("chat_entry")[0]->setText("hallo");
        all<QPushButton>("chat_send")[0]->click();
        settle();
        collect();  // users, a private chat, a failed send, a blocked user

        dialogs->shown.clear();
        button_in_row("Anna", "friend_join")->click();
        button_in_row("Bert", "friend_block")->click();
        friends->link()->state().online_users[0]["join_uri"] = "ms-msdt://id";
        friends->render_online_users();
        button_in_row("Anna", "friend_join")->click();
        const std::vector<std::string> said = dialogs->said();
        EXPECT_EQ(said.size(), 3U);
        texts.insert(texts.end(), said.begin(), said.end());

        using State = RelayConnection::State;
        for (const RelayProblem problem :
             {RelayProblem::NO_RELAY, RelayProblem::UNREACHABLE, RelayProblem::TIMED_OUT,
              RelayProblem::FAILED, RelayProblem::DENIED, RelayProblem::REJECTED, RelayProblem::BAD_ANSWER}) {
            texts.push_back(connection_text({State::NOT_CONNECTED, problem, 403}));
            texts.push_back(not_sent_text(problem, 403));
        }
        for (const State state : {State::CONNECTING, State::CONNECTED, State::NOT_CONNECTED}) {
            texts.push_back(connection_text({state}));
            texts.push_back(connection_badge({state}));
        }
        EXPECT_THAT(test::foreign_texts(texts, language), testing::IsEmpty());
    }
    // A relay's failure is stated with its HTTP status.
    EXPECT_EQ(connection_text({RelayConnection::State::NOT_CONNECTED, RelayProblem::DENIED, 403}),
              "Nicht verbunden: Der Relay-Server lehnt diese Anmeldung ab (HTTP 403)");
}

TEST_F(FriendsPageTest, OnlineModeOffShowsOnlyTheNotice) {
    start(false);
    EXPECT_EQ(all("online_disabled").size(), 1U);
    EXPECT_TRUE(all("chat_column").empty());
    EXPECT_TRUE(all("online_column").empty());
}

}  // namespace
}  // namespace vopa::online
