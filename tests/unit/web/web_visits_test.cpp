// Pages in the default browser: the visit logged on the user's return (or after a minute), the save
// prompt and its answers, and links that are not web pages.
#include "hub/web/web_visits.h"

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/platform/fake/fake_shell.h"
#include "tests/support/manual_window_queue.h"
#include "tests/support/temp_dir.h"

namespace vopa::web {
namespace {

// Keeps every call the visits code makes to the window, so tests can check them afterwards. The
// save prompt's answer callback is stored and not called, so each test decides when to answer a
// prompt and with which SaveAnswer by calling answers[i].
class RecordingVisitWindow final : public VisitWindow {
  public:
    void set_status(const std::string& text) override { statuses.push_back(text); }
    void show_error(const std::string& text) override { errors.push_back(text); }
    void show_save_prompt(const PendingVisit& visit, std::function<void(SaveAnswer)> answer) override {
        prompts.push_back(visit);
        answers.push_back(std::move(answer));
    }
    void remember_for_later(const Json& entry) override { later.push_back(entry); }
    void history_changed() override {}

    std::vector<std::string> statuses, errors;
    std::vector<PendingVisit> prompts;
    std::vector<std::function<void(SaveAnswer)>> answers;
    std::vector<Json> later;
};

// Members are built in the order they are declared, so dir and secrets exist before folder, and
// folder exists before history and library. Both history and visits read the clock through lambdas
// that capture this, so a test that adds to now moves the time both of them see.
class WebVisitsTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    platform::FakeSecretProtector secrets;
    DataFolder folder{dir.path(), secrets};
    double now = 1'000'000.0;
    sessions::History history{folder, [this] { return now; }};
    WebLibrary library{folder};
    platform::FakeShell shell;
    // Timed work queued here runs only when a test calls advance. This lets each test decide
    // exactly when the focus delay and the minute's timer fire.
    std::shared_ptr<test::ManualWindowQueue> queue = std::make_shared<test::ManualWindowQueue>();
    RecordingVisitWindow window;
    // The token factory counts up, so successive calls return "token1", "token2" and so on.
    int tokens = 0;
    WebVisits visits{window,
                     shell,
                     library,
                     history,
                     queue,
                     [this] { return now; },
                     [this] { return "token" + std::to_string(++tokens); }};
};

// The visit opens at now = 1,000,000. A return at +1 s is too short to log anything. A return at
// +30 s logs a duration of 30 and maps the item kind "video" to the launcher "Video".
TEST_F(WebVisitsTest, ReturnAfterThirtySecondsLogsTheVisitAndPromptsSoonAfter) {
    visits.open_item("Tube", "https://tube.example/", "video");
    EXPECT_EQ(shell.urls, std::vector<std::string>{"https://tube.example/"});
    EXPECT_EQ(window.statuses.back(), "Browser geöffnet: Tube");

    now += 1.0;
    visits.on_focus_return();  // too soon: nothing logged, still pending
    EXPECT_TRUE(history.entries().empty());

    now += 29.0;
    visits.on_focus_return();
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries()[0]["duration"], 30);
    EXPECT_EQ(history.entries()[0]["launcher"], "Video");
    EXPECT_TRUE(window.prompts.empty());
    // Coming back to the window does not prompt at once. The prompt appears only after
    // FOCUS_PROMPT_DELAY_MS more has passed on the queue.
    queue->advance(WebVisits::FOCUS_PROMPT_DELAY_MS);
    ASSERT_EQ(window.prompts.size(), 1u);
    window.answers[0](SaveAnswer::Yes);
    EXPECT_TRUE(library.has_exact_url("https://tube.example/"));

    // The minute's timer finds the visit handled and does nothing; the history holds one entry.
    queue->advance(WebVisits::PROMPT_DELAY_MS);
    EXPECT_EQ(window.prompts.size(), 1u);
    EXPECT_EQ(history.entries().size(), 1u);

    // The page is in the library under exactly this address now: no second prompt.
    visits.open_item("Tube", "https://tube.example/", "video");
    // A second open of an address the library already holds leaves nothing pending to ask about.
    EXPECT_TRUE(visits.pending().empty());
}

// The user never comes back here. Once PROMPT_DELAY_MS passes, the timer logs the visit itself
// with 60 seconds and shows the prompt.
TEST_F(WebVisitsTest, AMinuteInTheBrowserPromptsWithSixtySecondsAndLaterIsRemembered) {
    visits.open_item("Wiki", "https://wiki.example/a");
    now += 60.0;
    queue->advance(WebVisits::PROMPT_DELAY_MS);
    ASSERT_EQ(window.prompts.size(), 1u);
    EXPECT_EQ(history.entries()[0]["duration"], 60);
    window.answers[0](SaveAnswer::Later);
    ASSERT_EQ(window.later.size(), 1u);
    // open_item was called without a kind, and the remembered entry still carries "web".
    EXPECT_EQ(window.later[0], (Json{{"name", "Wiki"}, {"url", "https://wiki.example/a"}, {"kind", "web"}}));
    EXPECT_TRUE(library.items().empty());
}

// A file, a javascript and an smb link are each refused. Each one shows its own error, so there
// are three in all, and none reaches the shell or stays pending.
TEST_F(WebVisitsTest, LinksThatAreNotWebPagesAreNeverOpened) {
    for (const char* link : {"file:///usr/bin/xterm", "javascript:alert(1)", "smb://server/share"})
        visits.open_item("X", link);
    EXPECT_TRUE(shell.urls.empty());
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(window.errors.size(), 3u);
    EXPECT_TRUE(visits.pending().empty());
}

}  // namespace
}  // namespace vopa::web
