// Everything of the phone companion a user reads comes in the interface language: the desktop page
// "mobile" with its home-network box, pairing strip, device list, sharing strip and log, the pairing and
// consent dialogs, the QR window, the watch badge, the status lines, and the pages phones are served.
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
#include "tests/support/fake_dialogs.h"
#include "tests/support/free_port.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/language_check.h"

namespace vopa::phone {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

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
    test::FakeDialogs& dialogs = f.fake_dialogs();  // questions are answered yes
    f.write_settings(
        Json{{"setup_complete", true},
             {"language", language},
             {"mobile_web_port", test::free_loopback_port()},
             {"trusted_devices", Json::array({Json{{"id", "aaaaaaaaaaaa"},
                                                   {"name", "Pixel 8 · Chrome"},
                                                   {"token_hash", std::string(64, 'a')},
                                                   {"created", "2026-01-02T10:00:00+01:00"}}})}});
    const auto phone = install_phone_feature(f.composition, PhoneLinks{});
    const auto pairing = pairing::install_pairing_feature(f.composition, *phone);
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
    dialogs.typed = {"000000"};
    pairing->approve_mobile_pair_code(hub);
    dialogs.typed = {" "};
    pairing->rename_trusted_device(hub, "aaaaaaaaaaaa");
    dialogs.typed = {"Mias Handy"};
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

    for (const test::FakeDialogs::Shown& dialog : dialogs.shown)
        add(shown, {dialog.title, dialog.text});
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
