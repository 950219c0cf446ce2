// The online state's rules, the tick's cadence and the join-link rules (no relay needed).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hub/online/join_links.h"
#include "hub/online/online_state.h"
#include "hub/online/relay_link.h"
#include "hub/platform/fake/fake_shell.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/manual_window_queue.h"
#include "tests/support/wait.h"

namespace vopa::online {
namespace {

using namespace std::chrono_literals;

// Builds a relay message with the same value as sender id and sender name; the recipient "*" marks
// the global chat, as the chat test below shows.
Json message(long long id, const std::string& from, const std::string& to, const std::string& text = "x") {
    return {{"id", id}, {"from", from}, {"from_name", from}, {"to", to}, {"text", text}, {"created", 1.5}};
}

// Messages are matched by "id": a repeat is dropped, last_message_id only rises, and the list
// keeps just the newest MAX_MESSAGES.
TEST(OnlineState, TakesInEachMessageOnceAndKeepsTheNewest150) {
    OnlineState state;
    // The return value says whether anything new was taken in, so an empty batch gives false.
    EXPECT_FALSE(state.take_in_messages(Json::array()));
    EXPECT_TRUE(state.take_in_messages(Json::array({message(1, "a", "*"), message(2, "b", "*")})));
    // A send worker and a tick worker fetched the same message: it shows once.
    state.take_in_messages(Json::array({message(2, "b", "*"), message(3, "a", "*")}));
    // Four messages arrived but id 2 came twice, so three are kept.
    ASSERT_EQ(state.chat_messages.size(), 3U);
    EXPECT_EQ(state.last_message_id, 3);
    // An answer that arrives late never lowers the mark.
    state.take_in_messages(Json::array({message(1, "a", "*")}));
    EXPECT_EQ(state.last_message_id, 3);
    EXPECT_EQ(state.chat_messages.size(), 3U);

    // Adds ids 4 to 203, one batch each, so 203 distinct messages have arrived in all.
    for (long long id = 4; id <= 203; ++id)
        state.take_in_messages(Json::array({message(id, "a", "*")}));
    ASSERT_EQ(state.chat_messages.size(), OnlineState::MAX_MESSAGES);
    // With 203 messages and room for 150, the oldest kept is 203 − 150 + 1 = 54.
    EXPECT_EQ(state.chat_messages.front()["id"], 54);
    EXPECT_EQ(state.chat_messages.back()["id"], 203);
}

// message_in_chat takes the message, the open chat ("*" for global, otherwise the other user's id)
// and the own id.
TEST(OnlineState, ChatsShowOnlyTheirMessagesAndTheListLeavesOutTheUser) {
    const std::string me = "me";
    const Json global = message(1, "b", "*");
    const Json to_b = message(2, me, "b");
    const Json from_b = message(3, "b", me);
    const Json b_to_c = message(4, "b", "c");
    const Json from_c = message(5, "c", me);
    // The global chat shows only messages sent to "*"; a direct message to "b" stays out of it.
    EXPECT_TRUE(message_in_chat(global, "*", me));
    EXPECT_FALSE(message_in_chat(to_b, "*", me));
    EXPECT_FALSE(message_in_chat(global, "b", me));
    // A private chat with "b" shows both directions between the user and "b", but not b's messages
    // to a third user or c's messages to the user.
    EXPECT_TRUE(message_in_chat(to_b, "b", me));
    EXPECT_TRUE(message_in_chat(from_b, "b", me));
    EXPECT_FALSE(message_in_chat(b_to_c, "b", me));
    EXPECT_FALSE(message_in_chat(from_c, "b", me));

    // shown_users drops the entry whose id is the own id and keeps the order of the rest;
    // display_name_of falls back to "Spieler" when "name" is missing.
    const Json users =
        Json::array({{{"id", "b"}, {"name", "Bert"}}, {{"id", me}, {"name", "Mia"}}, {{"id", "c"}}});
    const auto shown = shown_users(users, me);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(display_name_of(shown[0]), "Bert");
    EXPECT_EQ(display_name_of(shown[1]), "Spieler");
}

TEST(OnlineState, RelayTextLosesControlAndReorderingCharacters) {
    using namespace std::string_literals;
    // Each of newline and tab becomes one space (hence two spaces), the escape byte and DEL are
    // dropped, and the printable "[31m" that followed the escape stays.
    EXPECT_EQ(display_text("Anna\n\t\x1b[31mX\x7f"), "Anna  [31mX");
    // With the second argument true, line breaks are kept, CRLF turns into a single LF, and the
    // control byte is still dropped.
    EXPECT_EQ(display_text("Zeile 1\r\nZeile 2\x01", true), "Zeile 1\nZeile 2");
    // The s literal keeps the embedded NUL in the std::string, so the test reaches display_text
    // with it instead of stopping at "a".
    EXPECT_EQ(display_text("a\0b"s), "ab");
    // Bidirectional override and isolate characters and a C1 control are removed while an ordinary
    // non-ASCII letter stays.
    EXPECT_EQ(display_text("exe.\u202Etxt\u2066x\u2069 \u00C4\u0085"), "exe.txtx Ä");
    // Markup and script-like text pass unchanged: display_text removes characters but escapes
    // nothing.
    EXPECT_EQ(display_text("<b>fett</b> javascript:alert(1)"), "<b>fett</b> javascript:alert(1)");
}

// Each failure of a relay call is named by its kind, a refusal with its HTTP status; the HTTP client's
// own words stay in the detail for the log.
TEST(RelayClientTest, FailuresAreNamedByKind) {
    // The fake server answers each path with a fixed response and lets each failure kind be
    // produced without a real relay.
    test::FakeHttpServer relay;
    relay.answer("/presence", {.status = 403, .content_type = "application/json", .body = "{}"});
    relay.answer("/messages?since=0", {.status = 500, .content_type = "text/plain", .body = "oops"});
    // No status is given here; the HTML body is what makes this heartbeat a BAD_ANSWER.
    relay.answer("/heartbeat", {.content_type = "text/html", .body = "<html>"});
    relay.answer("/send", {.content_type = "application/json", .body = "{}"});
    const RelayClient client(relay.origin(), "id", "token");
    // Nothing listens on loopback port 1, so the connection fails and gives UNREACHABLE.
    const RelayClient nowhere("http://127.0.0.1:1", "id", "token");
    // An empty origin means no relay is set, which is reported before any request is made.
    const RelayClient unset("", "id", "token");
    struct Case {
        const char* name;
        std::function<void()> call;
        RelayProblem problem;
        long status;
    };
    // Only refusals carry an HTTP status (403 as DENIED, 500 as REJECTED); a bad body, no
    // connection and no relay report status 0.
    const std::vector<Case> cases = {
        {"403", [&] { client.presence(); }, RelayProblem::DENIED, 403},
        {"500", [&] { client.messages(0); }, RelayProblem::REJECTED, 500},
        {"not JSON", [&] { client.heartbeat("Mia"); }, RelayProblem::BAD_ANSWER, 0},
        {"no connection", [&] { nowhere.presence(); }, RelayProblem::UNREACHABLE, 0},
        {"no relay", [&] { unset.presence(); }, RelayProblem::NO_RELAY, 0},
    };
    // Each call must throw RelayError; returning normally is a failure, and any other exception
    // would escape the loop and fail the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no failure";
        } catch (const RelayError& error) {
            EXPECT_EQ(error.problem(), c.problem);
            EXPECT_EQ(error.status(), c.status);
            // what() holds the detail for the log, so it must not be empty.
            EXPECT_NE(std::string(error.what()), "");
        }
    }
    // /send answers with a JSON body, which send accepts without throwing.
    EXPECT_NO_THROW(client.send("hallo"));
    // The user's message names the kind and the status and says the text stays in the input field.
    EXPECT_EQ(not_sent_text(RelayProblem::REJECTED, 500),
              "Nicht gesendet: Der Relay-Server hat die Nachricht abgelehnt (HTTP 500). Die Nachricht bleibt "
              "im Feld.");
}

// Online mode is on but relay_url is empty; changes collects every connection change the link
// reports; timers on the manual window queue run only when the test calls advance.
struct TickFixture : testing::Test {
    Json settings = {{"online_enabled", true}, {"relay_url", ""}, {"client_id", "id"}, {"client_token", "t"}};
    std::vector<RelayConnection> changes;
    std::shared_ptr<test::ManualWindowQueue> window = std::make_shared<test::ManualWindowQueue>();
    std::unique_ptr<RelayLink> link;

    void make_link() {
        // The hooks are, in order: a settings reader, a game-name reader, a connection-change
        // callback and two empty hooks.
        link = std::make_unique<RelayLink>(
            window, "http://127.0.0.1:1",
            RelayLinkHooks{[this] { return settings; },
                           [] { return "Portal 2"; },
                           [this](const RelayConnection& connection) { changes.push_back(connection); },
                           {},
                           {}});
        // start must come before any advance, or no tick timer is waiting yet.
        link->start();
    }
    // The destructor body runs before any member is destroyed, so the queue is closed while link
    // still exists.
    ~TickFixture() override { window->close(); }
};

// One millisecond before FIRST_TICK_MS nothing runs; the first round advances that last
// millisecond, and the second round advances one full TICK_PERIOD_MS.
TEST_F(TickFixture, TicksEveryFiveSecondsAndTellsAMissingRelayOnce) {
    make_link();
    window->advance(RelayLink::FIRST_TICK_MS - 1);
    EXPECT_FALSE(link->tick_in_flight());
    for (int round = 1; round <= 2; ++round) {
        window->advance(round == 1 ? 1 : RelayLink::TICK_PERIOD_MS);
        // The tick worker runs on another thread, so the test polls (for up to 10 s) until it is
        // done instead of advancing time.
        ASSERT_TRUE(test::wait_until([&] { return !link->tick_in_flight(); }, 10s));
        // Advancing DRAIN_PERIOD_MS lets the window take in the finished worker's result before
        // the next round.
        window->advance(RelayLink::DRAIN_PERIOD_MS);
    }
    const RelayConnection no_relay{RelayConnection::State::NOT_CONNECTED, RelayProblem::NO_RELAY};
    // Both ticks found no relay, yet only one change was reported: a repeat of the same connection
    // is not reported again.
    EXPECT_EQ(changes, std::vector<RelayConnection>{no_relay}) << "told once, not on every tick";
    EXPECT_EQ(connection_text(no_relay), "Nicht verbunden: kein Relay-Server eingestellt");
    // The state still holds the last connection after the repeat was left unreported.
    EXPECT_EQ(link->state().connection, no_relay);
}

// With online mode off, the first tick and three more periods pass without any work, change or
// drain timer.
TEST_F(TickFixture, OnlineModeOffSendsNothingWhileTheTickGoesOn) {
    settings["online_enabled"] = false;
    make_link();
    window->advance(RelayLink::FIRST_TICK_MS + 3 * RelayLink::TICK_PERIOD_MS);
    EXPECT_FALSE(link->tick_in_flight());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(window->timer_count(), 1U);  // the next tick, and no drain: no worker ever started
}

// ---- join links ---------------------------------------------------------------------------------

struct Recorded {
    // Each list records the texts passed to one kind of prompt; answer is what every question
    // returns.
    std::vector<std::string> warnings, errors, questions;
    bool answer = true;
    // The three callbacks are, in order: warning, yes/no question and error.
    JoinGate::Prompts prompts() {
        return {[this](const std::string& t) { warnings.push_back(t); },
                [this](const std::string& t) {
                    questions.push_back(t);
                    return answer;
                },
                [this](const std::string& t) { errors.push_back(t); }};
    }
};

// Builds a user entry that offers link as its join link; the default id is "b".
Json user_with(const std::string& link, const std::string& id = "b") {
    return {{"id", id}, {"name", "Bert"}, {"game", "Portal 2"}, {"join_uri", link}};
}

TEST(JoinLinks, HostileLinksNeverReachTheSystem) {
    using namespace std::string_literals;
    // Dangerous schemes in any case, UNC paths hidden in a game scheme (raw, percent-encoded,
    // double-encoded), a NUL, CR/LF or %00 splice, leading whitespace, a missing "//", malformed
    // scheme names, 5000-character links, bare paths, schemes of programs that are no game, and
    // invisible characters.
    const std::vector<std::string> hostile = {
        "ms-msdt://id PCWDiagnostic /skip force",
        "MS-MSDT://x",
        "search-ms://query=x&crumb=location:\\\\evil\\share",
        "search-ms://query=x",
        "Search://x",
        "ms-officecmd://{\"id\":3}",
        "ms-excel://ofe|u|https://evil.example/a.xlsx",
        "ms-word://ofe|u|https://evil.example/a.docx",
        "Ms-PowerPoint://ofv|u|https://evil.example/a.pptx",
        "ms-appinstaller://?source=https://evil.example/x.appx",
        "ms-cxh://x",
        "ms-cxh-full://x",
        "javascript://%0Aalert(1)",
        "JavaScript://x",
        "vbscript://msgbox",
        "data://text/html,<script>alert(1)</script>",
        "file://evil/share/x.exe",
        "FILE:///C:/Windows/System32/calc.exe",
        "hcp://services/search?query=x",
        "ms-its://evil/x.chm",
        "mk://@MSITStore:\\\\evil\\x.chm",
        "steam://\\\\evil\\share\\x.exe",
        "steam://%5c%5cevil%5cshare",
        "steam://%5C%5Cevil%5Cshare",
        "steam://%255c%255cevil",
        "steam:///\\evil/share",
        "steam://\\/evil/share",
        "steam://run/620\0ms-msdt://x"s,
        "steam://run/620\r\nms-msdt://x",
        "steam://run/620%00ms-msdt://x",
        " ms-msdt://x",
        "\tsteam://run/620",
        "ms-msdt:/x",
        "ms-msdt:x",
        "1ms-msdt://x",
        "ｍs-msdt://x",
        "ms%2Dmsdt://x",
        "steam://run/" + std::string(5000, '1'),
        "javascript://" + std::string(5000, 'a'),
        "\\\\evil\\share\\x.exe",
        "//evil/share/x.exe",
        "C:\\Windows\\System32\\calc.exe",
        // Schemes of programs that are no game: only game and launcher schemes pass.
        "ms-settings://privacy",
        "ms-rd://full%20address=s:evil.example",
        "rdp://full%20address=s:evil.example",
        "smb://evil.example/share",
        "ldap://evil.example/dc=x",
        "onenote://evil.example/x.one",
        "vscode://vscode.git/clone?url=https://evil.example/x",
        "ms-quick-assist://x",
        "http://evil.example/",
        "ftp://evil.example/x",
        "mailto://a@evil.example",
        // Invisible characters that reorder or hide what the confirmation shows.
        "https://evil.example/\u202egpj.exe",
        "steam://run/620\u200b",
        "https://evil.example/\u2066x\u2069",
        "steam://run/620\xc2\x85",
        "steam://run/620%E2%80%AE",
        "steam://run/\xff\xfe",
    };
    // FakeShell records each link opened and each URL handed to it, so the test can see whether
    // either path was reached.
    platform::FakeShell shell;
    JoinGate gate;
    // The fixture says yes to every question, so any link that got through would be opened.
    Recorded recorded;  // says yes to every question: the checks alone must keep these out
    for (const std::string& link : hostile) {
        // user_with takes the link as its first argument, so each hostile link becomes the join
        // link of user "b".
        EXPECT_FALSE(gate.join(shell, user_with(link), recorded.prompts())) << link;
    }
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(shell.urls.empty());
    EXPECT_TRUE(recorded.questions.empty());
    // Each refusal gives exactly one warning and no question.
    EXPECT_EQ(recorded.warnings.size(), hostile.size());
}

// A game link is asked about once per user and scheme; after a yes, another link of that scheme
// from the same user opens without a question.
TEST(JoinLinks, GameLinksAreConfirmedOncePerUserAndSchemeThenOpened) {
    platform::FakeShell shell;
    JoinGate gate;
    Recorded recorded;
    recorded.answer = false;
    // A no to the question returns false and opens nothing.
    EXPECT_FALSE(gate.join(shell, user_with("steam://run/620"), recorded.prompts()));
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(recorded.questions.size(), 1U);
    // The question names the user, the scheme after "Art: " and the whole link.
    EXPECT_NE(recorded.questions[0].find("Bert"), std::string::npos);
    EXPECT_NE(recorded.questions[0].find("Art: steam"), std::string::npos);
    EXPECT_NE(recorded.questions[0].find("steam://run/620"), std::string::npos);

    recorded.answer = true;
    EXPECT_TRUE(gate.join(shell, user_with("steam://run/620"), recorded.prompts()));
    // The scheme differs only in case and still counts as already confirmed, so no new question is
    // asked.
    EXPECT_TRUE(gate.join(shell, user_with("Steam://connect/1.2.3.4:27015"), recorded.prompts()));
    EXPECT_EQ(recorded.questions.size(), 2U);  // the second steam link was not asked again
    // User "c" has confirmed nothing yet, so even a link with an already confirmed scheme is asked
    // about again.
    EXPECT_TRUE(gate.join(shell, user_with("steam://run/1", "c"), recorded.prompts()));
    EXPECT_EQ(recorded.questions.size(), 3U);  // another user is asked again
    for (const char* link :
         {"fivem://connect/cfx.re/join/abc123", "com.epicgames.launcher://apps/Fortnite?action=launch",
          "https://play.example/lobby/42", "uplay://launch/635/0"}) {
        // check_join_link is called directly here, so these launcher and https links are only
        // judged and never opened.
        EXPECT_EQ(check_join_link(link).verdict, JoinLinkCheck::Verdict::allowed) << link;
    }
    // Links are opened exactly as given, scheme case included, in the order they were joined.
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"steam://run/620", "Steam://connect/1.2.3.4:27015",
                                                      "steam://run/1"}));

    // The link checks of the page: no link, a bad one, a refusing system.
    EXPECT_FALSE(gate.join(shell, user_with(""), recorded.prompts()));
    // Each malformed link gives exactly the one "invalid" warning and nothing else.
    for (const char* invalid : {"steam:run/1", "1steam://x", "file://x", "FiLe://x", "steam//x"}) {
        recorded.warnings.clear();
        gate.join(shell, user_with(invalid), recorded.prompts());
        EXPECT_EQ(recorded.warnings, std::vector<std::string>{"Der Join-Link dieses Spiels ist ungültig."})
            << invalid;
    }
    // With refuse set, the shell fails to open; the user and scheme are already confirmed, so the
    // failure comes from the shell.
    shell.refuse = true;
    EXPECT_FALSE(gate.join(shell, user_with("steam://run/620"), recorded.prompts()));
    ASSERT_EQ(recorded.errors.size(), 1U);
    // The system's words go to the log, not into the interface language's message.
    EXPECT_EQ(recorded.errors[0], "Join konnte nicht gestartet werden.");
    // The refused open adds nothing to the three links opened before.
    EXPECT_EQ(shell.opened.size(), 3U);
}

}  // namespace
}  // namespace vopa::online
