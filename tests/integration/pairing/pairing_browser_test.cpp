// Pairing in a real browser: a hub window with the phone server (unit 310) and pairing (unit 340) over a
// temporary data folder serves on 127.0.0.1, and tests/browser/pairing.mjs drives Debian's chromium
// through Playwright against it. The script asks for the PC's side on its standard output: the hub's
// own dialogs are answered as a user would (typing the phone's code, confirming the revoke), the hub
// makes a new code, closes and starts again on the same data folder, lists the paired phones by name,
// and shows a QR link in its window, which says when the link was used.
#include <filesystem>
#include <memory>
#include <string>

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "hub/app/hub_parts.h"
#include "hub/apps/app_library.h"
#include "hub/games/game_library.h"
#include "hub/pairing/ui/pairing_module.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/phone/ui/phone_module.h"
#include "hub/sessions/process_watch.h"
#include "tests/support/browser_script.h"
#include "tests/support/free_port.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/test_paths.h"

namespace vopa {
namespace {

const std::string BIN_DIR = vopa::test::bin_dir().string();
const std::string SOURCE_DIR = vopa::test::source_dir().string();

// Answers the hub's modal dialogs while it lives: types `code` into a text prompt, says yes to a
// question and confirms every other message box.
class DialogAnswers {
  public:
    DialogAnswers() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                input->setTextValue(QString::fromStdString(code));
                input->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen += box->text().toStdString() + "\n";
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                } else {
                    box->accept();
                }
            }
        });
        timer_.start();
    }
    std::string code;
    std::string seen;

  private:
    QTimer timer_;
};

TEST(PairingBrowser, APhonePairsByCodeIsNamedAfterItsBrowserAndStaysInAcrossRestartsUntilRevoked) {
    if (!test::playwright_installed(SOURCE_DIR))
        GTEST_SKIP() << "playwright-core is not installed (scripts/setup installs it)";
    test::HubFixture fixture;
    const int port = test::free_loopback_port();
    fixture.write_settings(Json{{"setup_complete", true},
                                {"scan_permission", false},
                                {"mobile_web_enabled", true},
                                {"mobile_web_port", port}});

    sessions::History history(*fixture.folder, sessions::system_clock());
    history.load();
    sessions::ProcessWatch watch(history, nullptr, fixture.window, sessions::system_clock());
    games::GameLibrary library(*fixture.folder, fixture.platform, fixture.window, {});
    apps::AppLibrary apps(*fixture.folder, fixture.platform, fixture.window, watch, {});
    games::GamePlayer player(library, watch, fixture.platform);
    HubParts parts{watch, library, apps, player};
    ModuleLinks links;
    offer_hub_parts(parts, links);
    switch_on_module(phone::PHONE_MODULE, fixture.composition, &links);
    switch_on_module(pairing::PAIRING_MODULE, fixture.composition, &links);
    std::shared_ptr<phone::PhoneFeature> phone = links.shared<phone::PhoneFeature>();
    ASSERT_TRUE(phone);

    GameHub* hub = &fixture.make_hub();
    ASSERT_TRUE(hub->start());
    ASSERT_TRUE(test::wait_until([&] { return phone->running(); }, 10000));
    hub->show_page(phone::MOBILE_PAGE);

    DialogAnswers answers;
    QPointer<QWidget> qr_window;
    test::BrowserScript browser(SOURCE_DIR + "/tests/browser/pairing.mjs", port,
                                BIN_DIR + "/../tests/phone-screenshots");
    std::string failure;
    // The script's requests are answered from a zero-delay call, outside the read handler, so the
    // dialogs they open can run their own event loops.
    const auto reply = [&](std::function<std::string()> work) {
        QTimer::singleShot(0, [&, work] { browser.answer(work()); });
    };
    browser.on_line = [&](const std::string& line) {
        if (line.rfind("APPROVE ", 0) == 0) {
            answers.code = line.substr(8);
            reply([&] {
                hub->page()->findChild<QPushButton*>("pairing_enter_code")->click();
                return std::string("done");
            });
        } else if (line == "NEW_CODE") {
            reply([&] {
                phone->new_code(*hub);
                return std::string("done");
            });
        } else if (line == "CLOSE") {
            reply([&] {
                hub->on_close();
                delete hub;
                hub = nullptr;
                return std::string("done");
            });
        } else if (line == "OPEN") {
            reply([&] {
                hub = &fixture.make_hub();
                if (!hub->start() || !test::wait_until([&] { return phone->running(); }, 10000))
                    failure += "the hub did not start again\n";
                hub->show_page(phone::MOBILE_PAGE);
                return std::string("done");
            });
        } else if (line == "QR") {
            reply([&] {
                hub->page()->findChild<QPushButton*>("pairing_show_qr")->click();
                QWidget* window = nullptr;
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->objectName() == "pairing_qr_window" && top->isVisible()) window = top;
                }
                if (window == nullptr) {
                    failure += "no QR window\n";
                    return std::string();
                }
                qr_window = window;
                return window->property("link").toString().toStdString();
            });
        } else if (line == "QR_WINDOW") {
            // The phone's redirect came before the window thread heard of the used link: wait for it.
            reply([&] {
                if (!qr_window || !test::wait_until([&] { return qr_window->property("used").toBool(); }))
                    return std::string("not used");
                const auto* used = qr_window->findChild<QLabel*>("pairing_qr_used");
                const std::string said = "used: " + (used ? used->text().toStdString() : std::string());
                qr_window->close();
                return said;
            });
        } else if (line == "DEVICES") {
            reply([&] {
                phone->rebuild_if_shown(*hub);
                std::string names;
                // The rows of earlier drawings are hidden until they are deleted.
                for (const QLabel* name : hub->page()->findChildren<QLabel*>("pairing_device_name")) {
                    if (name->isVisibleTo(hub->page()))
                        names += (names.empty() ? "" : "|") + name->text().toStdString();
                }
                return names;
            });
        } else if (line == "REVOKE") {
            reply([&] {
                hub->page()->findChild<QPushButton*>("pairing_revoke_all")->click();
                return std::string("done");
            });
        }
    };
    EXPECT_TRUE(browser.run()) << browser.transcript();
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(browser.finished()) << browser.transcript();
    EXPECT_NE(answers.seen.find("Handy bestätigt."), std::string::npos) << answers.seen;
    EXPECT_NE(answers.seen.find("2 vertrauenswürdige Geräte wirklich löschen?"), std::string::npos)
        << answers.seen;
    EXPECT_EQ(
        fixture.folder->load_json(fixture.folder->path(SETTINGS_FILE), Json::object())["trusted_devices"],
        Json::array());
    if (hub) hub->on_close();
}

}  // namespace
}  // namespace vopa
