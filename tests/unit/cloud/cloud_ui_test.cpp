// The cloud tunnel in the hub window, with the phone server on loopback, a release server on loopback
// and the stand-in tool: the confirmation, the progress, going online, stopping, failures and their
// dialog, the start with the hub and the place of the stop in the close sequence.
#include <csignal>
#include <fstream>
#include <sstream>

#include <dirent.h>
#include <unistd.h>

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/cloud/cloud_settings.h"
#include "hub/cloud/cloud_texts.h"
#include "hub/cloud/ui/cloud_boxes.h"
#include "hub/cloud/ui/cloud_feature.h"
#include "hub/i18n/translator.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/phone/ui/phone_module.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/free_port.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/language_check.h"
#include "tests/support/qt_helpers.h"
#include "tests/unit/cloud/cloud_test_support.h"

namespace vopa::cloud {
namespace {

using namespace std::chrono_literals;

// The stand-in tools (downloaded as the tunnel tool) this test process has running.
std::vector<pid_t> tool_pids() {
    // Scans /proc and keeps processes whose command name is cloudflared, whose parent is this test
    // process and which are not zombies.
    std::vector<pid_t> pids;
    const std::string parent = std::to_string(::getpid());
    DIR* proc = ::opendir("/proc");
    // The loop ends when readdir returns null; if /proc could not be opened it never runs and the
    // list is empty.
    while (dirent* entry = proc != nullptr ? ::readdir(proc) : nullptr) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        // Entries that are not processes, or processes gone before their stat could be read, give
        // no line and are skipped.
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid …; a zombie ("Z") has ended.
        const auto close = line.rfind(')');
        // The downloaded stand-in runs under the tool's file name.
        if (close == std::string::npos || line.find("(cloudflared)") == std::string::npos) continue;
        // rfind finds the last ')' in case the command name holds one; close + 2 skips ") ". From
        // "1234 (cloudflared) S 999 …" it reads state "S" and ppid "999".
        std::istringstream rest(line.substr(close + 2));
        std::string state, ppid;
        rest >> state >> ppid;
        if (ppid == parent && state != "Z") pids.push_back(static_cast<pid_t>(std::stoi(entry->d_name)));
    }
    if (proc != nullptr) ::closedir(proc);
    return pids;
}

// Tests compare this count with 1 after a start, and with 0 after a stop, a failure or a close.
int running_tools() {
    return static_cast<int>(tool_pids().size());
}

class CloudUiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Questions a test did not answer through answers are declined.
        dialogs.yes = false;  // a question no test answered is declined
        port = vopa::test::free_loopback_port();
        // The settings give the phone server a free loopback port, so login() can reach it and
        // tests never share one.
        f.write_settings(Json{{"setup_complete", true}, {"mobile_web_port", port}});
    }

    void TearDown() override {
        // Only a built hub is closed; a test that closed it already set hub to null. The language
        // goes back to "de" so the next test starts in German.
        if (hub != nullptr) hub->on_close();
        i18n::set_active_language("de");
    }

    // The phone companion and the tunnel as the units install them, and the hub started.
    void start_hub(CloudConfig config = {}) {
        // The phone feature is installed first because the cloud feature is built on it. Config
        // fields a test left empty point at the loopback release server. The mobile page is shown
        // so the cloud widgets exist for button() and label().
        phone = phone::install_phone_feature(f.composition, phone::PhoneLinks{});
        if (!config.origin) config.origin = server.origin();
        if (!config.release) config.release = server.release();
        if (!config.file) config.file = std::string(test::FAKE_FILE);
        cloud = install_cloud_feature(f.composition, *phone, std::move(config));
        hub = &f.make_hub();
        ASSERT_TRUE(hub->start());
        hub->status_var().follow([this](const std::string& text) { statuses.push_back(text); });
        hub->show_page(phone::MOBILE_PAGE);
    }

    // Finds a button by object name on the current page; null if the page does not show it.
    QPushButton* button(const char* name) const { return hub->page()->findChild<QPushButton*>(name); }
    std::string label(const char* name) const {
        const auto* widget = hub->page()->findChild<QLabel*>(name);
        return widget != nullptr ? widget->text().toStdString() : std::string();
    }
    bool setting(const Setting<bool>& setting) { return hub->settings().get(setting); }
    // Polls for up to 30,000 ms.
    bool wait_online() {
        return vopa::test::wait_until([this] { return cloud->online(); }, 30'000);
    }

    // Answers 200 when `code` logs in at the phone server, else its refusal status.
    int login(const std::string& code) const {
        // Returns -1 when no answer came back at all.
        httplib::Client client("127.0.0.1", port);
        const auto answer = client.Post("/api/login", Json{{"pin", code}}.dump(), "application/json");
        return answer ? answer->status : -1;
    }

    // What the dialogs showed, "<title>: <text>" each.
    std::vector<std::string> shown() const {
        std::vector<std::string> lines;
        for (const vopa::test::FakeDialogs::Shown& item : dialogs.shown)
            lines.push_back(item.title + ": " + item.text);
        return lines;
    }

    vopa::test::HubFixture f;
    test::ReleaseServer server;
    int port = 0;
    vopa::test::FakeDialogs& dialogs = f.fake_dialogs();
    std::vector<std::string> statuses;
    std::shared_ptr<phone::PhoneFeature> phone;
    std::shared_ptr<CloudFeature> cloud;
    GameHub* hub = nullptr;
};

TEST_F(CloudUiTest, NoToTheConfirmationLeavesEverythingOff) {
    start_hub();
    // Declining means no download request, no phone server, the setting still off and the box
    // showing "AUS"; default_no makes Enter mean no.
    dialogs.answers = {false};
    ASSERT_NE(button("cloud_activate"), nullptr);
    button("cloud_activate")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_THAT(shown()[0],
                testing::StartsWith("Vopa Cloud aktivieren: Der Handy Web Hub wird über eine temporäre"));
    EXPECT_THAT(shown()[0], testing::EndsWith("\n\nVopa Cloud jetzt aktivieren?"));
    EXPECT_TRUE(dialogs.shown[0].default_no) << "Enter does not open the PC to the internet";
    EXPECT_FALSE(cloud->starting());
    EXPECT_FALSE(phone->running());
    EXPECT_FALSE(setting(cloud::CLOUD_WEB_ENABLED));
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(label("cloud_state"), "AUS");
}

TEST_F(CloudUiTest, TheDialogsAndTheBoxSpeakTheInterfaceLanguage) {
    f.write_settings(Json{{"setup_complete", true}, {"mobile_web_port", port}, {"language", "en"}});
    CloudConfig config;
    ToolRelease wrong = server.release();
    // A digest that no longer matches the body, so the start fails after the confirmation, giving
    // exactly two dialogs.
    wrong.digests.begin()->second = std::string(64, 'f');
    config.release = wrong;
    start_hub(std::move(config));
    EXPECT_EQ(label("cloud_state"), "OFF");
    dialogs.answers = {true};
    button("cloud_activate")->click();
    // starting turns false once the background start has ended, here with a failure.
    ASSERT_TRUE(vopa::test::wait_until([&] { return !cloud->starting(); }, 30'000));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(
        shown()[0],
        "Activate Vopa Cloud: The phone web hub becomes reachable from the internet through a temporary "
        "HTTPS cloud address.\n\nThe hub can only be accessed after entering the 6-digit connection code. "
        "Every new cloud start creates a new code and a new cloud address.\n\nActivate Vopa Cloud now?");
    EXPECT_EQ(shown()[1],
              "Vopa Game Hub: Vopa Cloud could not be started.\n\nReceived an invalid cloud component.");
    EXPECT_EQ(cloud->status_text(), "Cloud could not be started: Received an invalid cloud component.");
}

// The boxes in each of their states, the confirmation and the status texts show nothing of the other
// language.
TEST_F(CloudUiTest, EveryBoxAndDialogSpeaksOnlyTheInterfaceLanguage) {
    // For each language the test collects the texts of both frames, a box built directly for
    // STARTING and for ONLINE, the declined confirmation and the status after a stop.
    // foreign_texts must find none in the other language.
    start_hub();
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        i18n::set_active_language(language);
        std::vector<std::string> texts;
        const auto collect = [&texts](const QWidget* widget) {
            ASSERT_NE(widget, nullptr);
            for (const std::string& text : vopa::test::shown_texts(*widget))
                texts.push_back(text);
        };
        // The sections as the page "mobile" shows them.
        hub->show_page(phone::MOBILE_PAGE);
        collect(hub->page()->findChild<QFrame*>("cloud_box"));
        collect(hub->page()->findChild<QFrame*>("cloud_protection"));
        for (const CloudState state : {CloudState::STARTING, CloudState::ONLINE}) {
            // The box is built from the view alone: state, progress 40, an address and a code.
            const CloudBoxView view{state, "", 40, "https://quiet-lake-1234.trycloudflare.com", "123456"};
            ProgressWidgets progress;
            collect(build_cloud_box(*hub, hub->page(), view, {}, progress));
        }
        dialogs.answers = {false};
        dialogs.shown.clear();
        button("cloud_activate")->click();
        const std::vector<std::string> said = shown();
        texts.insert(texts.end(), said.begin(), said.end());
        cloud->stop_cloud_web_hub(*hub, false);
        texts.push_back(cloud->status_text());
        EXPECT_THAT(vopa::test::foreign_texts(texts, language), testing::IsEmpty());
    }
}

TEST_F(CloudUiTest, YesDownloadsConnectsAndShowsTheAddressWithANewCode) {
    start_hub();
    // The yes starts the process at once: before any download, the tool is starting, the phone
    // server runs and the box shows "VERBINDET …".
    dialogs.answers = {true};
    button("cloud_activate")->click();
    EXPECT_TRUE(cloud->starting());
    EXPECT_TRUE(phone->running());
    EXPECT_EQ(label("cloud_state"), "VERBINDET …");
    // A second press while starting does nothing.
    EXPECT_FALSE(cloud->start_cloud_web_hub(*hub, false));
    const QPointer<QProgressBar> bar = hub->page()->findChild<QProgressBar*>("cloud_progress");
    ASSERT_TRUE(bar);
    // Kept to prove the start renewed the connection code.
    const std::string code_before = phone->code();

    ASSERT_TRUE(wait_online());
    EXPECT_EQ(cloud->url(), "https://quiet-lake-1234.trycloudflare.com");
    EXPECT_EQ(phone->public_address(), cloud->url());
    EXPECT_EQ(cloud->status_text(), translated(texts::ONLINE));
    EXPECT_EQ(cloud->progress(), 100);
    EXPECT_TRUE(setting(cloud::CLOUD_WEB_ENABLED));
    EXPECT_TRUE(setting(cloud::CLOUD_AUTO_START));
    EXPECT_EQ(dialogs.shown.size(), 1u);  // no error

    // The steps, in order: preparing at 1, loading from 3 to 75, connecting at 80, online at 100.
    std::vector<std::string> steps;
    // Runs of the same status are collapsed. at() returns steps.size() for a missing text, so the
    // last check proves ONLINE appeared at all.
    for (const std::string& text : statuses)
        if (steps.empty() || steps.back() != text) steps.push_back(text);
    const auto at = [&](std::string_view text) {
        return std::find(steps.begin(), steps.end(), text) - steps.begin();
    };
    EXPECT_LT(at(translated(texts::PREPARING)), at(translated(texts::LOADING)));
    EXPECT_LT(at(translated(texts::LOADING)), at(translated(texts::LOADING_PERCENT, {"100"})));
    EXPECT_LT(at(translated(texts::LOADING_PERCENT, {"100"})), at(translated(texts::CONNECTING)));
    EXPECT_LT(at(translated(texts::CONNECTING)), at(translated(texts::ONLINE)));
    EXPECT_LT(at(translated(texts::ONLINE)), static_cast<std::ptrdiff_t>(steps.size()));

    // Online: the address and the code, which the start renewed.
    EXPECT_EQ(label("cloud_state"), "ONLINE");
    EXPECT_EQ(label("cloud_url"), cloud->url());
    EXPECT_EQ(label("cloud_code"), phone->code());
    EXPECT_NE(phone->code(), code_before);
    EXPECT_EQ(login(phone->code()), 200);
    // After going online, exactly one tool process runs.
    EXPECT_EQ(running_tools(), 1);
}

TEST_F(CloudUiTest, TheBoxFollowsTheProgressInPlaceAndAStopEndsAStartMidway) {
    // The silent tool never prints an address, so the start stays at CONNECTING, at 80, until the
    // stop.
    test::FakeToolMode silent("silent");  // the start stays at its last step until it is stopped
    start_hub();
    dialogs.answers = {true};
    button("cloud_activate")->click();
    const QPointer<QProgressBar> bar = hub->page()->findChild<QProgressBar*>("cloud_progress");
    const QPointer<QLabel> text = hub->page()->findChild<QLabel*>("cloud_progress_text");
    ASSERT_TRUE(bar && text);
    // Right after the click, before any download, the text already shows PREPARING.
    EXPECT_EQ(text->text().toStdString(), translated(texts::PREPARING));
    ASSERT_TRUE(vopa::test::wait_until([&] { return cloud->status_text() == translated(texts::CONNECTING); },
                                       30'000));
    // The same widgets, updated in place rather than rebuilt for each step.
    ASSERT_TRUE(bar && text);
    // A QPointer turns null when its widget is deleted, so the bar and text still being there
    // proves they were updated, not rebuilt.
    EXPECT_EQ(bar->value(), 80);
    EXPECT_EQ(text->text().toStdString(), translated(texts::CONNECTING));
    // Waits until the tool runs, so the stop has a process to end.
    ASSERT_TRUE(vopa::test::wait_until([] { return running_tools() == 1; }, 10'000));

    // Stopping midway leaves no tool and STOPPED, and adds no failure dialog to the confirmation.
    cloud->stop_cloud_web_hub(*hub);
    EXPECT_FALSE(cloud->starting());
    EXPECT_EQ(running_tools(), 0);
    EXPECT_EQ(cloud->status_text(), translated(texts::STOPPED));
    EXPECT_EQ(dialogs.shown.size(), 1u);  // a stop is no failure
    EXPECT_EQ(label("cloud_state"), "AUS");
}

TEST_F(CloudUiTest, StopEndsTheToolLogsOutTheOldCodeAndAsksAgainNextTime) {
    start_hub();
    dialogs.answers = {true};
    button("cloud_activate")->click();
    ASSERT_TRUE(wait_online());
    const std::string old_code = phone->code();
    ASSERT_EQ(login(old_code), 200);

    // A stop ends the tool, clears the addresses and both settings, and renews the code, so the
    // old one is refused with 401 while the phone server keeps running.
    button("cloud_stop")->click();
    EXPECT_FALSE(cloud->online());
    EXPECT_EQ(cloud->url(), "");
    EXPECT_EQ(phone->public_address(), "");
    EXPECT_EQ(hub->status_var().get(), translated(texts::STOPPED));
    EXPECT_EQ(running_tools(), 0);
    EXPECT_FALSE(setting(cloud::CLOUD_WEB_ENABLED));
    EXPECT_FALSE(setting(cloud::CLOUD_AUTO_START));
    EXPECT_TRUE(phone->running());  // the phone server keeps running
    EXPECT_NE(phone->code(), old_code);
    EXPECT_EQ(login(old_code), 401);
    EXPECT_EQ(label("cloud_state"), "AUS");

    // The next activation asks again; a yes starts with the tool already in place.
    dialogs.answers = {true};
    // The stop cleared the setting, so the confirmation comes again; one request in total shows
    // the downloaded tool was reused.
    button("cloud_activate")->click();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    ASSERT_TRUE(wait_online());
    EXPECT_EQ(server.requests(), 1);
    const std::string second_code = phone->code();
    cloud->stop_cloud_web_hub(*hub);
    // Each stop renews the code again.
    EXPECT_NE(phone->code(), second_code);
}

TEST_F(CloudUiTest, AWrongDigestFailsWithTheDialogAndLeavesNoFile) {
    CloudConfig config;
    ToolRelease wrong = server.release();
    wrong.digests.begin()->second = std::string(64, 'f');
    config.release = wrong;
    // With the German default the failure texts are German. Progress falls to 0, the cloud folder
    // is empty, and auto start stays off.
    start_hub(std::move(config));
    dialogs.answers = {true};
    button("cloud_activate")->click();
    ASSERT_TRUE(vopa::test::wait_until([&] { return !cloud->starting(); }, 30'000));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(
        shown()[1],
        "Vopa Game Hub: Vopa Cloud konnte nicht gestartet werden.\n\nUngültige Cloud-Komponente empfangen.");
    EXPECT_EQ(cloud->status_text(),
              "Cloud konnte nicht gestartet werden: Ungültige Cloud-Komponente empfangen.");
    EXPECT_EQ(cloud->progress(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(f.folder->path("cloud")));
    EXPECT_TRUE(phone->running());
    EXPECT_EQ(label("cloud_state"), "AUS");
    EXPECT_FALSE(setting(cloud::CLOUD_AUTO_START));
}

TEST_F(CloudUiTest, AToolWithoutAnAddressIsEndedAfterTheLimit) {
    for (const char* mode : {"silent", "exit"}) {
        SCOPED_TRACE(mode);
        test::FakeToolMode fake(mode);
        // Cleared each round, so Contains checks only this round's dialogs.
        dialogs.shown.clear();
        // The hub is built in the first round with a 1-second address limit and reused in the
        // second.
        if (hub == nullptr) {
            CloudConfig config;
            config.tunnel.address_wait = 1s;
            start_hub(std::move(config));
        }
        dialogs.answers = {true};
        ASSERT_TRUE(cloud->start_cloud_web_hub(*hub, false));
        ASSERT_TRUE(vopa::test::wait_until([&] { return !cloud->starting(); }, 30'000));
        EXPECT_THAT(shown(),
                    testing::Contains(
                        "Vopa Game Hub: Vopa Cloud konnte nicht gestartet werden.\n\n"
                        "Cloud-Adresse konnte nicht erstellt werden. Bitte Internetverbindung prüfen."));
        EXPECT_FALSE(cloud->online());
        EXPECT_EQ(cloud->url(), "");
        // In both modes no tool is left running after the failure: the silent one is ended, and
        // the exited one is already gone.
        EXPECT_EQ(running_tools(), 0);
    }
}

TEST_F(CloudUiTest, AToolThatEndsLaterShowsTheTunnelOffAndAllowsANewStart) {
    start_hub();
    dialogs.answers = {true};
    button("cloud_activate")->click();
    ASSERT_TRUE(wait_online());
    const std::string address = cloud->url();
    const std::vector<pid_t> pids = tool_pids();
    ASSERT_EQ(pids.size(), 1u);
    ::kill(pids[0], SIGKILL);  // the tool ends without the hub asking
    ASSERT_TRUE(vopa::test::wait_until([&] { return !cloud->online(); }, 10'000));
    // The old address stays in url() while the phone's public address is cleared.
    EXPECT_EQ(cloud->url(), address);
    EXPECT_EQ(phone->public_address(), "");
    hub->show_page(phone::MOBILE_PAGE);
    EXPECT_EQ(label("cloud_state"), "AUS");

    // A new start needs no confirmation (the tunnel was activated) and brings it back.
    button("cloud_activate")->click();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    ASSERT_TRUE(wait_online());
    EXPECT_EQ(running_tools(), 1);
}

TEST_F(CloudUiTest, TheHubStartsTheTunnelSilentlyAndClosingStopsItBeforeThePhoneServer) {
    // With both cloud settings on, the hub starts the tunnel by itself, without the confirmation.
    f.write_settings(Json{{"setup_complete", true},
                          {"mobile_web_port", port},
                          {"mobile_web_enabled", true},
                          {"cloud_web_enabled", true},
                          {"cloud_auto_start", true}});
    std::vector<std::string> order;
    start_hub();
    // The screen sharing's step: wrapped last, so it runs first when the hub closes.
    f.composition.close_sequence.wrap("sharing", [&](const auto& next, GameHub& window) {
        order.push_back("sharing off");
        next(window);
    });
    // Only the two stop messages are recorded, so their order can be checked.
    hub->status_var().follow([&](const std::string& text) {
        if (text == translated(texts::STOPPED) || text == "Handy Web Hub gestoppt") order.push_back(text);
    });
    // Drops anything recorded before the wait, so only the close sequence is checked.
    order.clear();
    ASSERT_TRUE(wait_online());
    EXPECT_TRUE(dialogs.shown.empty());  // no confirmation

    hub->on_close();
    // Cleared so TearDown does not close the hub a second time.
    hub = nullptr;
    // On close, sharing goes off first, then the tunnel stops, then the phone server stops.
    EXPECT_THAT(order,
                testing::ElementsAre("sharing off", translated(texts::STOPPED), "Handy Web Hub gestoppt"));
    EXPECT_EQ(running_tools(), 0);
    // Not persisted: the tunnel starts again with the next hub start.
    const Json stored = load_json(f.folder->path(SETTINGS_FILE), Json::object());
    // Closing is no user stop, so both settings are still true in the settings file.
    EXPECT_EQ(stored.value("cloud_auto_start", false), true);
    EXPECT_EQ(stored.value("cloud_web_enabled", false), true);
}

}  // namespace
}  // namespace vopa::cloud
