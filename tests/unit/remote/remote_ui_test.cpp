// The PC side of the remote screen: the consent dialogs' yes and no, the strip's state and buttons,
// the badge while a phone watches or controls and its button that ends the sharing.
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_screen_capture.h"
#include "hub/platform/fake/recording_input_injector.h"
#include "hub/remote/remote_screen.h"
#include "hub/remote/remote_settings.h"
#include "hub/remote/ui/remote_consent.h"
#include "hub/remote/ui/sharing_strip.h"
#include "hub/remote/ui/watch_badge.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/hub_fixture.h"

namespace vopa::remote {
namespace {

// Texts come in the order findChildren returns the buttons; the tests rely on that order when they
// use front and back.
std::vector<std::string> button_texts(QWidget* widget) {
    std::vector<std::string> texts;
    for (const QPushButton* button : widget->findChildren<QPushButton*>())
        texts.push_back(button->text().toStdString());
    return texts;
}

class RemoteUiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialogs.yes = false;  // a question no test answered is declined
        // The settings are written before the hub is made, so it starts with setup marked
        // complete.
        f.write_settings(Json{{"setup_complete", true}});
        hub = &f.make_hub();
        ASSERT_TRUE(hub->start());
        // The remote screen reads its settings from the hub, so a setting saved through the hub,
        // as the mode buttons do, reaches it.
        remote = std::make_unique<RemoteScreen>(
            screen, injector, [this](const AnySetting& setting) { return hub->settings().value(setting); },
            log);
        // Consent asks this lambda for the logins present, so a test changes present to change who
        // is asked about.
        consent = std::make_unique<RemoteConsent>(*hub, *remote, [this] { return present; });
    }

    // What the dialogs showed: a question's title, a box's "<title>: <text>".
    std::vector<std::string> shown() const {
        std::vector<std::string> lines;
        for (const test::FakeDialogs::Shown& item : dialogs.shown)
            lines.push_back(item.kind == test::DialogKind::QUESTION ? item.title
                                                                    : item.title + ": " + item.text);
        return lines;
    }
    // The opening paragraph of the last question.
    std::string last_question() const {
        const std::string question = dialogs.questions().back();
        // The question is cut at its first blank line.
        return question.substr(0, question.find("\n\n"));
    }

    test::HubFixture f;
    test::FakeDialogs& dialogs = f.fake_dialogs();
    GameHub* hub = nullptr;
    platform::FakeScreenCapture screen;
    platform::RecordingInputInjector injector;
    RemoteSessionLog log{Json(), nullptr};
    std::unique_ptr<RemoteScreen> remote;
    std::unique_ptr<RemoteConsent> consent;
    const LoginOrigin phone{false, "", false, "code-1", "192.168.1.20"};
    const LoginOrigin pixel{true, "Pixel 8", true, "device-7", ""};
    std::vector<LoginOrigin> present{phone};
};

TEST_F(RemoteUiTest, SharingAndControlNeedAYesEach) {
    // The one answer declines sharing; after that, asking for control shows an info box rather
    // than a question.
    dialogs.answers = {false};
    consent->enable_remote_screen();
    EXPECT_FALSE(remote->share().sharing());

    consent->toggle_remote_control();
    EXPECT_EQ(shown().back(), "Vopa Game Hub: Aktiviere zuerst die Bildschirmfreigabe.");

    // Answers are used in order: yes to sharing, no to the first control question, yes to the
    // second.
    dialogs.answers = {true, false, true};
    consent->enable_remote_screen();
    EXPECT_TRUE(remote->share().sharing());
    EXPECT_EQ(hub->status_var().get(), "Handy-Bildschirmfreigabe ist aktiv");
    consent->toggle_remote_control();
    EXPECT_FALSE(remote->share().control());
    consent->toggle_remote_control();
    EXPECT_TRUE(remote->share().control());
    EXPECT_EQ(hub->status_var().get(), "Handy-Steuerung ist freigegeben");
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "Bildschirm freigeben", "Vopa Game Hub: Aktiviere zuerst die Bildschirmfreigabe.",
                           "Bildschirm freigeben", "Handy-Steuerung erlauben", "Handy-Steuerung erlauben"}));
    // Every question defaults to no.
    for (const test::FakeDialogs::Shown& item : dialogs.shown) {
        if (item.kind != test::DialogKind::QUESTION) continue;
        EXPECT_TRUE(item.default_no) << "Enter says no: " << item.title;
    }

    consent->toggle_remote_control();  // locking asks nothing
    EXPECT_FALSE(remote->share().control());
    EXPECT_EQ(hub->status_var().get(), "Handy-Steuerung wurde gesperrt");
    consent->disable_remote_screen();
    EXPECT_FALSE(remote->share().sharing());
    EXPECT_EQ(hub->status_var().get(), "Handy-Bildschirmfreigabe gestoppt");
    // Enabling and disabling make exactly one log period.
    EXPECT_EQ(log.periods().size(), 1u);
}

TEST_F(RemoteUiTest, StripShowsTheStateAndTheButtonsForIt) {
    QWidget page;
    auto state_of = [&](QFrame* strip) { return strip->findChild<QLabel*>("remote_state")->text().toStdString(); };
    // Each strip is built fresh and shows the state at build time, so a new strip is built after
    // each change.
    QFrame* off = build_sharing_strip(&page, *hub, *consent);
    EXPECT_EQ(state_of(off), "AUS");
    EXPECT_EQ(button_texts(off), (std::vector<std::string>{"Bildschirm freigeben"}));

    remote->start_sharing({phone});
    QFrame* sharing = build_sharing_strip(&page, *hub, *consent);
    EXPECT_EQ(state_of(sharing), "BILDSCHIRM AKTIV");
    EXPECT_EQ(button_texts(sharing),
              (std::vector<std::string>{"Steuerung erlauben", "Freigabe stoppen", "Primär", "Alle Monitore"}));

    remote->set_control(true, {phone.id});
    QFrame* control = build_sharing_strip(&page, *hub, *consent);
    EXPECT_EQ(state_of(control), "STEUERUNG AKTIV");
    EXPECT_EQ(button_texts(control).front(), "Steuerung sperren");

    // The mode buttons save the setting.
    control->findChildren<QPushButton*>().back()->click();
    EXPECT_EQ(hub->settings().value(remote::REMOTE_SCREEN_MODE), "all");
    // A frame fetch puts the phone into the open period before the log view is built.
    remote->frame_answer(phone);
    const QFrame* shown_log = build_session_log(&page, *hub, log);
    EXPECT_EQ(shown_log->findChildren<QLabel*>().size(), 2);
}

TEST_F(RemoteUiTest, BadgeTellsWatchingFromControllingAndEndsTheSharing) {
    WatchBadge badge(*hub, *consent);
    badge.update_state();
    // The badge stays hidden while sharing is off and, as the next check shows, until some login
    // has fetched a frame.
    EXPECT_FALSE(badge.isVisible());

    remote->start_sharing({phone});
    badge.update_state();
    EXPECT_FALSE(badge.isVisible());  // nobody watches yet
    remote->frame_answer(phone);
    badge.update_state();
    EXPECT_TRUE(badge.isVisible());
    // The badge is kept above other windows.
    EXPECT_TRUE(badge.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(badge.findChild<QLabel*>()->text().toStdString(), "Handy sieht zu: Code-Login • 192.168.1.20");
    remote->set_control(true, {phone.id});
    badge.update_state();
    EXPECT_EQ(badge.findChild<QLabel*>()->text().toStdString(), "Handy steuert: Code-Login • 192.168.1.20");

    // The badge's stop button ends the sharing, and the badge hides at once.
    badge.stop_button()->click();
    EXPECT_FALSE(remote->share().sharing());
    EXPECT_FALSE(badge.isVisible());
}

// The dialogs name the logins the consent is for; a phone that logs in later is shown waiting on the
// strip and gets the screen only after its own yes, and control only for the logins then named.
TEST_F(RemoteUiTest, ConsentNamesItsLoginsAndALaterPhoneIsAskedForAgain) {
    // A single yes; the question lists each present login with the network it came through.
    dialogs.answers = {true};
    consent->enable_remote_screen();
    EXPECT_EQ(last_question(),
              "Der aktuell ausgewählte PC-Bildschirm wird für diese angemeldeten Geräte sichtbar:\n"
              "• Code-Login • 192.168.1.20 (im Heimnetz)");
    EXPECT_EQ(remote->share().watchers(), std::vector<LoginOrigin>{phone});

    // Pixel is not among the logins named in the consent, so it is refused and becomes waiting;
    // check_waiting then reports it in the status line.
    EXPECT_EQ(remote->frame_answer(pixel).status, 403);
    consent->check_waiting();
    EXPECT_EQ(hub->status_var().get(), "Ein Handy wartet auf die Bildschirmfreigabe");
    QWidget page;
    QFrame* strip = build_sharing_strip(&page, *hub, *consent);
    EXPECT_EQ(strip->findChild<QLabel*>("remote_waiting")->text().toStdString(),
              "Wartet auf Freigabe: „Pixel 8“ (über den Cloud-Tunnel)");
    dialogs.answers = {true};
    // With a login waiting, the last strip button asks to share with it, and a yes makes it a
    // watcher.
    strip->findChildren<QPushButton*>().back()->click();
    EXPECT_EQ(shown().back(), "Bildschirm für weiteres Gerät freigeben");
    EXPECT_TRUE(remote->share().may_watch(pixel.id));
    EXPECT_TRUE(remote->share().waiting().empty());

    dialogs.answers = {true};
    // The control question names every current watcher, and both are granted control.
    consent->toggle_remote_control();
    EXPECT_EQ(last_question(),
              "Damit dürfen diese Geräte Maus- und Tastatureingaben an diesen PC senden:\n"
              "• Code-Login • 192.168.1.20 (im Heimnetz)\n• „Pixel 8“ (über den Cloud-Tunnel)");
    EXPECT_TRUE(remote->share().may_control(pixel.id));
}

// Without a phone logged in, sharing names nobody and control has nobody to be given to.
TEST_F(RemoteUiTest, SharingWithNobodyPresentGivesControlToNobody) {
    // With nobody present, consent names no login.
    present.clear();
    dialogs.answers = {true};
    consent->enable_remote_screen();
    EXPECT_TRUE(remote->share().sharing());
    EXPECT_EQ(
        last_question(),
        "Zurzeit ist kein Handy angemeldet: Der Bildschirm bleibt unsichtbar, bis du ein Gerät freigibst.");
    consent->toggle_remote_control();
    // With no watchers, the control toggle only shows an info box and grants nothing.
    EXPECT_EQ(shown().back(),
              "Vopa Game Hub: Noch kein Gerät darf den Bildschirm sehen. Gib ihn zuerst für ein Gerät frei.");
    EXPECT_FALSE(remote->share().control());
}

}  // namespace
}  // namespace vopa::remote
