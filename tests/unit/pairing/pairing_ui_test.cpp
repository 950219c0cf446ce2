// Pairing on the desktop page "mobile": the strip's count and buttons, the device list with its own
// revoke buttons, approving a phone's code, revoking all, and the QR window; what they change reaches
// the settings file of the data folder.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/json_store.h"
#include "hub/pairing/pairing_book.h"
#include "hub/pairing/qr_code.h"
#include "hub/pairing/ui/pairing_feature.h"
#include "hub/pairing/ui/qr_window.h"
#include "hub/phone/phone_server.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/phone/ui/phone_module.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/free_port.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"

namespace vopa::pairing {
namespace {

using ::testing::HasSubstr;

// Each test calls start once with the trusted_devices list it needs and then works on the
// desktop's mobile page; TearDown closes the hub only when start got as far as making it.
class PairingUiTest : public ::testing::Test {
  protected:
    // Settings are written before the features are installed and the hub is made, so the hub reads
    // them when it starts; the phone feature is installed first because the pairing feature is
    // installed onto it, and free_loopback_port gives the phone server a port it can bind.
    void start(const Json& trusted) {
        f.write_settings(Json{{"setup_complete", true},
                              {"mobile_web_port", test::free_loopback_port()},
                              {"trusted_devices", trusted}});
        phone = phone::install_phone_feature(f.composition, phone::PhoneLinks{});
        feature = install_pairing_feature(f.composition, *phone);
        dialogs.yes = false;  // a question no test answered is declined
        // Made after both installs, so the composition already holds the phone and pairing
        // features when the hub is built.
        hub = &f.make_hub();
        ASSERT_TRUE(hub->start());
        // Every finder below searches hub->page(), so the pairing widgets are found only once this
        // page is shown.
        hub->show_page(phone::MOBILE_PAGE);
    }
    void TearDown() override {
        if (hub) hub->on_close();
    }

    // Reads the settings file afresh on each call, so a test sees what the pairing feature wrote
    // to disk rather than any state held in memory.
    Json stored_devices() const {
        return f.folder->load_json(f.folder->path(SETTINGS_FILE), Json::object())["trusted_devices"];
    }
    QWidget* section() const { return hub->page()->findChild<QWidget*>("pairing_section"); }
    // A device row is a widget whose name starts with pairing_device_ and that holds a revoke
    // button; the button test keeps out the name and date labels, whose names share the prefix.
    // Rows come in the order findChildren returns them.
    std::vector<QWidget*> rows() const {
        std::vector<QWidget*> found;
        for (QWidget* row : hub->page()->findChildren<QWidget*>()) {
            if (row->objectName().startsWith("pairing_device_") &&
                row->findChild<QPushButton*>("pairing_revoke_one"))
                found.push_back(row);
        }
        return found;
    }
    std::string count_text() const {
        return hub->page()->findChild<QLabel*>("pairing_count")->text().toStdString();
    }
    // Expects a button of that name on the current page; findChild gives null otherwise.
    void click(const char* name) const { hub->page()->findChild<QPushButton*>(name)->click(); }
    // What the dialogs said, one line each: "<title>: <text>", a field's first text in brackets, an
    // error box marked.
    std::vector<std::string> shown() const {
        std::vector<std::string> lines;
        for (const test::FakeDialogs::Shown& item : dialogs.shown) {
            // Example: a critical box titled "T" with text "X" becomes "error T: X", and an input
            // dialog whose field starts with "N" gets " [N]" at its end.
            const std::string mark = item.kind == test::DialogKind::CRITICAL ? "error " : "";
            const std::string initial = item.initial.empty() ? "" : " [" + item.initial + "]";
            lines.push_back(mark + item.title + ": " + item.text + initial);
        }
        return lines;
    }

    test::HubFixture f;
    std::shared_ptr<phone::PhoneFeature> phone;
    std::shared_ptr<PairingFeature> feature;
    // Bound when the fixture is constructed; f is declared above it, so f is built first.
    test::FakeDialogs& dialogs = f.fake_dialogs();
    // Stays null until start makes the hub, which TearDown relies on.
    GameHub* hub = nullptr;
};

// One entry in the shape trusted_devices holds in the settings file: id, name, token hash and
// creation time.
Json record(const std::string& id, const std::string& name, const std::string& hash,
            const std::string& created) {
    return Json{{"id", id}, {"name", name}, {"token_hash", hash}, {"created", created}};
}

TEST_F(PairingUiTest, TheListShowsEachDeviceAndItsButtonRevokesOnlyThatOne) {
    // The leading "junk" string is not a device record: the list and the count skip it, while the
    // settings file keeps it.
    start(Json::array(
        {"junk", record("aaaaaaaaaaaa", "<b>QR-Handy</b>", std::string(64, 'a'), "2026-01-02T10:00:00+01:00"),
         record("bbbbbbbbbbbb", "Handy-Code • 192.168.1.7", std::string(64, 'b'),
                "2026-02-03T11:00:00+01:00")}));
    ASSERT_NE(section(), nullptr);
    // Three entries are stored but the count says 2, since only the two records count.
    EXPECT_EQ(count_text(), "📱 HANDY-ANMELDUNG  •  2 vertrauenswürdige Geräte");
    std::vector<std::string> buttons;
    // The strip's button captions, in the order findChildren gives them.
    for (const QPushButton* button :
         hub->page()->findChild<QWidget*>("pairing_strip")->findChildren<QPushButton*>())
        buttons.push_back(button->text().toStdString());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Handy-Code eingeben", "QR-Code anzeigen",
                                                 "Gespeicherte Geräte löschen"}));
    // The strip and the list are drawn as panel cards (their style rule finds them by name).
    for (const char* card_name : {"pairing_strip", "pairing_devices"}) {
        // grab renders the card; the pixel six in from its left edge at half height lies on its
        // background, which must be the palette's PANEL colour.
        const QImage drawn = hub->page()->findChild<QWidget*>(card_name)->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(6, drawn.height() / 2),
                  QColor(QString::fromStdString(hub->palette()[Colour::PANEL])))
            << card_name;
    }

    std::vector<QWidget*> list = rows();
    ASSERT_EQ(list.size(), 2u);
    // The device created later is listed first.
    EXPECT_EQ(list[0]->objectName(), "pairing_device_bbbbbbbbbbbb") << "newest first";
    const auto* name = list[1]->findChild<QLabel*>("pairing_device_name");
    EXPECT_EQ(name->text(), "<b>QR-Handy</b>");
    // The name is set as plain text, so its markup shows as written instead of being rendered
    // bold.
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_THAT(list[1]->findChild<QLabel*>("pairing_device_when")->text().toStdString(),
                HasSubstr("Gekoppelt: 02.01.2026  •  Zuletzt verwendet: noch nicht verwendet"));

    // Each queued answer is taken by one question; false declines the confirmation, so both rows
    // stay.
    dialogs.answers = {false};
    list[1]->findChild<QPushButton*>("pairing_revoke_one")->click();
    EXPECT_EQ(rows().size(), 2u);
    dialogs.answers = {true};
    rows()[1]->findChild<QPushButton*>("pairing_revoke_one")->click();
    // The confirmation quotes the device name as stored, markup included.
    EXPECT_EQ(shown().back(), "Gerät abmelden: Dieses Gerät wirklich abmelden?\n\n<b>QR-Handy</b>");
    EXPECT_EQ(hub->status_var().get(), "Gerät wurde abgemeldet");
    // rows() searches the page anew after the revoke rebuilt it, so the count comes from the
    // current widgets.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->objectName(), "pairing_device_bbbbbbbbbbbb");
    const Json stored = stored_devices();
    // Index 0 still holds the junk string and index 1 the other device; only the revoked record
    // was removed.
    ASSERT_EQ(stored.size(), 2u) << "the junk entry stays until a device is added";
    EXPECT_EQ(stored[1]["id"], "bbbbbbbbbbbb");
}

TEST_F(PairingUiTest, ARenameOnThePcIsValidatedStoredAndShown) {
    start(Json::array(
        {record("aaaaaaaaaaaa", "Pixel 8 · Chrome", std::string(64, 'a'), "2026-01-02T10:00:00+01:00")}));
    // typed holds what the next input dialog returns, one entry per prompt.
    const auto rename = [&](const std::string& answer) {
        dialogs.typed = {answer};
        rows().at(0)->findChild<QPushButton*>("pairing_rename_one")->click();
    };
    const auto shown_name = [&] {
        return rows().at(0)->findChild<QLabel*>("pairing_device_name")->text().toStdString();
    };
    struct Refused {
        std::string answer;
        std::string error;
    };
    // A name of only blanks and a control character counts as empty; 65 characters are one over
    // the 64 allowed. After each refusal the shown name must stay as it was.
    for (const Refused& refused :
         std::vector<Refused>{{" \t\x01 ", "error Gerät umbenennen: Der Name darf nicht leer sein."},
                              {std::string(65, 'x'),
                               "error Gerät umbenennen: Der Name darf höchstens 64 Zeichen lang sein."}}) {
        rename(refused.answer);
        EXPECT_EQ(shown().back(), refused.error);
        EXPECT_EQ(shown_name(), "Pixel 8 · Chrome");
    }
    // The first prompt shows the current name as the field's starting text.
    EXPECT_EQ(shown().front(), "Gerät umbenennen: Neuer Name für dieses Gerät: [Pixel 8 · Chrome]")
        << "the field starts with the current name";

    // Expected result "Mias Handy": the outer blanks are trimmed and the newline inside becomes
    // one space.
    rename("  Mias\nHandy ");
    EXPECT_EQ(hub->status_var().get(), "Gerät umbenannt");
    EXPECT_EQ(shown_name(), "Mias Handy") << "the page was rebuilt";
    EXPECT_EQ(stored_devices()[0]["name"], "Mias Handy");
    // Renaming keeps the token hash, so the phone stays trusted under its new name.
    EXPECT_EQ(stored_devices()[0]["token_hash"], std::string(64, 'a'));
    const std::size_t asked = shown().size();
    dialogs.typed.clear();  // cancelled: nothing changes
    rows().at(0)->findChild<QPushButton*>("pairing_rename_one")->click();
    // The cancelled prompt still counts as shown, one more than before, but nothing is stored.
    EXPECT_EQ(shown().size(), asked + 1);
    EXPECT_EQ(stored_devices()[0]["name"], "Mias Handy");
}

TEST_F(PairingUiTest, ATypedPhoneCodeTrustsThatPhoneAndAWrongOneSaysSo) {
    start(Json::array());
    EXPECT_EQ(count_text(), "📱 HANDY-ANMELDUNG  •  0 vertrauenswürdige Geräte");
    // Acts as a phone asking to pair: the book keeps the pending request and returns its id and
    // the code the PC user then types in.
    const auto requested =
        feature->book()->request("192.168.1.7", phone::wall_clock_seconds(), "Pixel 8 · Chrome");

    dialogs.typed = {"   "};
    click("pairing_enter_code");  // an empty answer does nothing
    // Only the prompt was shown; no error box follows a blank answer.
    EXPECT_EQ(shown().size(), 1u);
    // A six-digit code that surely differs from the requested one.
    dialogs.typed = {requested.code == "999999" ? "999998" : "999999"};
    click("pairing_enter_code");
    EXPECT_EQ(shown().back(), "error Vopa Game Hub: Der Handy-Code ist falsch oder bereits abgelaufen.");

    // Blanks around the right code are trimmed before it is compared.
    dialogs.typed = {" " + requested.code + " "};
    click("pairing_enter_code");
    // The prompt comes second to last, the confirmation last.
    EXPECT_EQ(shown()[shown().size() - 2],
              "Handy koppeln: Gib den 6-stelligen Code ein, der auf deinem Handy angezeigt wird:");
    EXPECT_EQ(shown().back(),
              "Vopa Game Hub: Handy bestätigt.\n\nDer Browser meldet sich jetzt automatisch an und bleibt "
              "als vertrauenswürdiges Gerät gespeichert.");
    EXPECT_EQ(hub->status_var().get(), "Handy erfolgreich als vertrauenswürdiges Gerät bestätigt");
    // One device gives the singular form of the count.
    EXPECT_EQ(count_text(), "📱 HANDY-ANMELDUNG  •  1 vertrauenswürdiges Gerät") << "the page was rebuilt";
    const Json stored = stored_devices();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["name"], "Pixel 8 · Chrome");

    // The phone collects its token; its first use is noted in the list.
    const auto status = feature->book()->status(requested.id, phone::wall_clock_seconds());
    ASSERT_EQ(status.kind, PairingBook::Status::PAIRED);
    EXPECT_EQ(feature->check(status.token).value_or(phone::KnownDevice{}).name, "Pixel 8 · Chrome");
    // last_used reaches the file some time after the check, so the test waits for it.
    ASSERT_TRUE(test::wait_until([&] { return stored_devices()[0].contains("last_used"); }));

    dialogs.answers = {false};
    click("pairing_revoke_all");
    EXPECT_EQ(shown().back(),
              "Gespeicherte Handys abmelden: 1 vertrauenswürdiges Gerät wirklich löschen?\n\n"
              "Dieses Gerät muss danach wieder per Code oder QR gekoppelt werden.");
    // Declined, so the stored device is still there.
    EXPECT_EQ(stored_devices().size(), 1u);
    dialogs.answers = {true};
    click("pairing_revoke_all");
    EXPECT_EQ(hub->status_var().get(), "Gespeicherte Handy-Anmeldungen wurden widerrufen");
    // After revoking all, the file's list is empty and the phone's token no longer checks.
    EXPECT_EQ(stored_devices(), Json::array());
    EXPECT_FALSE(feature->check(status.token));
    EXPECT_TRUE(rows().empty());
    // With nothing stored, revoke-all only informs instead of asking.
    click("pairing_revoke_all");
    EXPECT_EQ(shown().back(), "Vopa Game Hub: Es sind keine dauerhaft angemeldeten Geräte gespeichert.");
}

TEST_F(PairingUiTest, TheQrButtonShowsTheLinkAsACrispCodeAndTheWindowSaysWhenItWasUsed) {
    start(Json::array());
    // The phone server is off until the QR button starts it; the link points at its address.
    ASSERT_FALSE(phone->running());
    click("pairing_show_qr");
    ASSERT_TRUE(phone->running());
    const std::string link = feature->qr_link();
    // rfind from position 0 checks that the link begins with the server address and the pair path.
    EXPECT_EQ(link.rfind(phone->url() + "/pair?token=", 0), 0u) << link;
    QDialog* window = feature->qr_window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Vopa Handy QR-Anmeldung");
    // The same link is encoded here to learn the matrix size; the view is that many cells wide and
    // high, each qr_cell_size pixels.
    const QrResult qr = encode_qr(link);
    QWidget* view = window->findChild<QWidget*>("pairing_qr");
    const int cell = qr_cell_size(qr.matrix.size);
    EXPECT_EQ(view->size(), QSize(qr.matrix.size * cell, qr.matrix.size * cell));
    const QImage image = view->grab().toImage();
    // The top-left pixel lies in the white quiet zone; four cells in, the dark finder pattern
    // starts.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(4 * cell, 4 * cell), QColor(Qt::black))
        << "the finder pattern after the quiet zone";

    // A phone uses the link (on a handler thread): the window drops the code and names the phone.
    EXPECT_FALSE(window->findChild<QLabel*>("pairing_qr_used")->isVisible());
    // The token is everything after "token=", whose six characters are skipped.
    const std::string token = link.substr(link.find("token=") + 6);
    // Redeemed on another thread, as the server does it; the window learns of it later through its
    // queue, hence the wait on its "used" property.
    std::thread([&] {
        EXPECT_TRUE(feature->book()->redeem_qr_token(token, phone::wall_clock_seconds(), "iPhone · Safari"));
    }).join();
    ASSERT_TRUE(test::wait_until([&] { return window->property("used").toBool(); }));
    EXPECT_EQ(window->findChild<QLabel*>("pairing_qr_used")->text(),
              "✓ Verwendet – gekoppelt: iPhone · Safari");
    EXPECT_TRUE(window->findChild<QLabel*>("pairing_qr_used")->isVisible());
    // Once used, the QR view is hidden and the note shown.
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(window->windowTitle(), "Vopa Handy QR-Anmeldung – verwendet");

    // A link of an earlier window marks nothing in the open one.
    const std::string older = feature->book()->make_qr_token(phone::wall_clock_seconds());
    click("pairing_show_qr");
    QDialog* second = feature->qr_window();
    ASSERT_NE(second, nullptr);
    std::thread([&] {
        feature->book()->redeem_qr_token(older, phone::wall_clock_seconds(), "Pixel");
    }).join();
    // The window queue runs in order: once a later task ran, the note of the used link was handled.
    bool flushed = false;
    hub->services().window->post([&flushed] { flushed = true; });
    ASSERT_TRUE(test::wait_until([&] { return flushed; }));
    // The redeemed token was not this window's link, so it stays unmarked.
    EXPECT_FALSE(second->property("used").toBool());

    second->findChild<QPushButton*>("pairing_close_qr")->click();
    // qr_window() goes back to null once the closed window is gone; the test waits for that.
    EXPECT_TRUE(test::wait_until([&] { return feature->qr_window() == nullptr; }));
}

// Worked sizes: a 29-cell matrix at 8 pixels is 232 pixels wide, a 57-cell one at 6 is 342, a
// 101-cell one at 4 is 404.
TEST(QrCellSize, CellsStayBetweenFourAndEightPixels) {
    EXPECT_EQ(qr_cell_size(29), 8);
    EXPECT_EQ(qr_cell_size(45), 8);
    EXPECT_EQ(qr_cell_size(57), 6);
    EXPECT_EQ(qr_cell_size(101), 4);
}

}  // namespace
}  // namespace vopa::pairing
