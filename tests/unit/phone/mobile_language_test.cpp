// Everything of the phone companion a user reads comes in the interface language: the desktop page
// "mobile" with its home-network box, pairing strip, device list, sharing strip and log, the pairing and
// consent dialogs, the QR window, the watch badge, the status lines, and the pages phones are served.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/i18n/translator.h"
#include "hub/pairing/pairing_routes.h"
#include "hub/pairing/pairing_texts.h"
#include "hub/pairing/ui/pairing_feature.h"
#include "hub/pairing/ui/qr_window.h"
#include "hub/phone/phone_pages.h"
#include "hub/phone/phone_texts.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/phone/ui/phone_module.h"
#include "hub/platform/fake/fake_screen_capture.h"
#include "hub/platform/fake/recording_input_injector.h"
#include "hub/remote/remote_assets.h"
#include "hub/remote/remote_screen.h"
#include "hub/remote/remote_texts.h"
#include "hub/remote/ui/remote_consent.h"
#include "hub/remote/ui/sharing_strip.h"
#include "hub/remote/ui/watch_badge.h"
#include "tests/support/free_port.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/language_check.h"

namespace vopa::phone {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Both kinds of dialogs: every title and text they were given is kept; questions are answered yes,
// text prompts from the queue.
class RecordingDialogs final : public pairing::PairingDialogs, public remote::ConsentDialogs {
  public:
    RecordingDialogs(std::vector<std::string>& shown, std::deque<std::string>& answers)
        : shown_(shown), answers_(answers) {}
    std::optional<std::string> ask_text(QWidget*, const std::string& title, const std::string& prompt,
                                        const std::string&) override {
        keep(title, prompt);
        if (answers_.empty()) return std::nullopt;
        std::string answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    bool ask_yes_no(QWidget*, const std::string& title, const std::string& text) override {
        keep(title, text);
        return true;
    }
    void inform(QWidget*, const std::string& title, const std::string& text) override { keep(title, text); }
    void error(QWidget*, const std::string& title, const std::string& text) override { keep(title, text); }

  private:
    void keep(const std::string& title, const std::string& text) {
        shown_.push_back(title);
        shown_.push_back(text);
    }
    std::vector<std::string>& shown_;
    std::deque<std::string>& answers_;
};

// Forwards to dialogs the test keeps, so the features can own theirs.
template <typename Dialogs>
class Forwarding;

template <>
class Forwarding<pairing::PairingDialogs> final : public pairing::PairingDialogs {
  public:
    explicit Forwarding(RecordingDialogs& to) : to_(to) {}
    std::optional<std::string> ask_text(QWidget* p, const std::string& t, const std::string& q,
                                        const std::string& i) override {
        return to_.ask_text(p, t, q, i);
    }
    bool ask_yes_no(QWidget* p, const std::string& t, const std::string& q) override {
        return to_.ask_yes_no(p, t, q);
    }
    void inform(QWidget* p, const std::string& t, const std::string& q) override { to_.inform(p, t, q); }
    void error(QWidget* p, const std::string& t, const std::string& q) override { to_.error(p, t, q); }

  private:
    RecordingDialogs& to_;
};

template <>
class Forwarding<remote::ConsentDialogs> final : public remote::ConsentDialogs {
  public:
    explicit Forwarding(RecordingDialogs& to) : to_(to) {}
    bool ask_yes_no(QWidget* p, const std::string& t, const std::string& q) override {
        return to_.ask_yes_no(p, t, q);
    }
    void inform(QWidget* p, const std::string& t, const std::string& q) override { to_.inform(p, t, q); }

  private:
    RecordingDialogs& to_;
};

void add(std::vector<std::string>& to, const std::vector<std::string>& texts) {
    to.insert(to.end(), texts.begin(), texts.end());
}

class MobileLanguageTest : public ::testing::TestWithParam<const char*> {
  protected:
    ~MobileLanguageTest() override { i18n::set_active_language("de"); }
};

TEST_P(MobileLanguageTest, NothingOfTheOtherLanguageIsShown) {
    const std::string language = GetParam();
    test::HubFixture f;
    std::vector<std::string> dialog_texts;
    std::deque<std::string> answers;
    RecordingDialogs dialogs(dialog_texts, answers);
    f.write_settings(
        Json{{"setup_complete", true},
             {"language", language},
             {"mobile_web_port", test::free_loopback_port()},
             {"trusted_devices", Json::array({Json{{"id", "aaaaaaaaaaaa"},
                                                   {"name", "Pixel 8 · Chrome"},
                                                   {"token_hash", std::string(64, 'a')},
                                                   {"created", "2026-01-02T10:00:00+01:00"}}})}});
    const auto phone = install_phone_feature(f.composition, PhoneLinks{});
    const auto pairing = pairing::install_pairing_feature(
        f.composition, *phone, std::make_unique<Forwarding<pairing::PairingDialogs>>(dialogs));
    GameHub& hub = f.make_hub();

    // The remote screen's parts on the page, with a capture that needs no display.
    platform::FakeScreenCapture screen;
    platform::RecordingInputInjector injector;
    remote::RemoteSessionLog log{Json(), nullptr};
    remote::RemoteScreen screen_share(
        screen, injector, [&hub](const AnySetting& setting) { return hub.settings().value(setting); }, log);
    const remote::LoginOrigin code_login{false, "", false, "code-1", "192.168.1.20"};
    const remote::LoginOrigin device_login{true, "Pixel 8", true, "device-7", ""};
    remote::RemoteConsent consent(hub, screen_share,
                                  std::make_unique<Forwarding<remote::ConsentDialogs>>(dialogs),
                                  [&] { return std::vector<remote::LoginOrigin>{code_login}; });
    phone->add_page_section(SECTION_SHARING, [&consent](GameHub& h, QWidget* parent) {
        return remote::build_sharing_strip(parent, h, consent);
    });
    phone->add_page_section(SECTION_SHARING_LOG, [&log](GameHub& h, QWidget* parent) {
        return remote::build_session_log(parent, h, log);
    });
    ASSERT_TRUE(hub.start());
    ASSERT_EQ(i18n::active_language(), language);

    std::vector<std::string> shown;
    std::vector<std::string> status_lines;
    const auto status = [&] { status_lines.push_back(hub.status_var().get()); };
    hub.show_page(phone::MOBILE_PAGE);
    add(shown, test::shown_texts(*hub.page()));

    // Sharing with one phone, another waiting, control allowed, a period in the log; the server runs.
    consent.enable_remote_screen();
    status();
    screen_share.frame_answer(code_login);
    screen_share.frame_answer(device_login);
    consent.check_waiting();
    status();
    hub.show_page(phone::MOBILE_PAGE);
    add(shown, test::shown_texts(*hub.page()));
    consent.toggle_remote_control();
    status();
    ASSERT_TRUE(phone->start_mobile_web_hub(hub, false));
    status();
    add(shown, test::shown_texts(*hub.page()));
    remote::WatchBadge badge(hub, consent);
    badge.update_state();
    add(shown, test::shown_texts(badge));
    consent.allow_waiting(device_login);
    consent.toggle_remote_control();
    status();
    consent.disable_remote_screen();
    status();
    consent.toggle_remote_control();

    // The pairing dialogs: a wrong code, renaming to nothing, revoking one and all.
    answers = {"000000"};
    pairing->approve_mobile_pair_code(hub);
    answers = {" "};
    pairing->rename_trusted_device(hub, "aaaaaaaaaaaa");
    answers = {"Mias Handy"};
    pairing->rename_trusted_device(hub, "aaaaaaaaaaaa");
    status();
    pairing->revoke_trusted_mobile_devices(hub);
    status();
    pairing->revoke_trusted_mobile_devices(hub);
    add(shown, test::shown_texts(*hub.page()));

    // The QR window, before and after its link was used.
    pairing->show_mobile_pair_qr(hub);
    QDialog* qr = pairing->qr_window();
    ASSERT_NE(qr, nullptr);
    add(shown, test::shown_texts(*qr));
    pairing::mark_qr_used(qr, "iPhone · Safari");
    add(shown, test::shown_texts(*qr));
    phone->stop_mobile_web_hub(hub);
    status();

    add(shown, dialog_texts);
    add(shown, status_lines);
    EXPECT_THAT(test::foreign_texts(shown, language), IsEmpty());
    // The check saw the texts it is about.
    EXPECT_THAT(shown, Contains(translated(texts::PAGE_TITLE)));
    EXPECT_THAT(shown, Contains(translated(pairing::texts::QR_TITLE)));
    EXPECT_THAT(shown, Contains(translated(remote::texts::CONTROL_TITLE)));
    EXPECT_EQ(translated(texts::PAGE_TITLE),
              language == "en" ? "📱 Phone & Cloud Hub" : "📱 Handy & Cloud Hub");

    // The pages phones see, scripts and their texts included: the login page with pairing (as a used QR
    // link shows it), the phone page and its screen section. German pages are checked for their language
    // only: their loanwords ("Drag & Drop", "Online Games") and the scripts' code hold English words.
    const std::string pages = pairing::pairing_login_page(translated(pairing::texts::QR_EXPIRED)) +
                              render_phone_page(default_page_colours()) +
                              page_texts_block("screen-texts", remote::texts::SCREEN_SECTION) +
                              std::string(remote::assets::screen_js());
    if (language == "en") {
        EXPECT_THAT(test::foreign_texts({pages}, language), IsEmpty());
    }
    EXPECT_THAT(pages, HasSubstr("<html lang=\"" + language + "\">"));
}

INSTANTIATE_TEST_SUITE_P(Languages, MobileLanguageTest, ::testing::Values("de", "en"));

}  // namespace
}  // namespace vopa::phone
