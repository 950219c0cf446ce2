// The first-run wizard and the first scan's progress dialog.
#include "hub/shell/setup_dialogs.h"

#include <atomic>
#include <thread>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/temp_dir.h"

namespace vopa {
namespace {

using test::wait_until;
using test::when_modal;

class WizardTest : public ::testing::Test {
  protected:
    Hook<void(SetupWizard&)> finish_hook;
    Palette palette;
};

TEST_F(WizardTest, InitialValuesComeFromSettingsThenTheSystem) {
    SetupWizard wizard(nullptr, Json{{"display_name", ""}, {"language", "de"}, {"scan_permission", true}},
                       "mia", "fr-FR", palette, finish_hook);
    EXPECT_EQ(wizard.name_field()->text(), "mia");
    EXPECT_EQ(wizard.chosen_language(), "de") << "the stored language wins over the detection";
    EXPECT_TRUE(wizard.scan_box()->isChecked());
    EXPECT_FALSE(wizard.online_box()->isChecked());
    bool hint_found = false;
    for (QLabel* label : wizard.findChildren<QLabel*>())
        hint_found |= label->text() == "Windows-Erkennung: English";
    EXPECT_TRUE(hint_found);
}

TEST_F(WizardTest, BlankNameIsRefusedLongNameIsCut) {
    SetupWizard wizard(nullptr, Json::object(), "", "de-AT", palette, finish_hook);
    wizard.name_field()->setText("   ");
    QString warning;
    when_modal([&warning](QWidget* box) {
        warning = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
    });
    wizard.finish();
    EXPECT_EQ(warning, "Bitte einen Anzeigenamen eingeben.");
    EXPECT_FALSE(wizard.result().has_value());

    wizard.name_field()->setText(QString(40, 'n'));
    wizard.finish();
    ASSERT_TRUE(wizard.result().has_value());
    EXPECT_EQ((*wizard.result())["display_name"], std::string(32, 'n'));
    EXPECT_EQ((*wizard.result())["language"], "de");
}

TEST_F(WizardTest, FinishRunsThroughItsWrappers) {
    std::string seen_language;
    finish_hook.wrap("352", [&seen_language](const auto& next, SetupWizard& wizard) {
        seen_language = wizard.chosen_language();
        next(wizard);
    });
    SetupWizard wizard(nullptr, Json{{"language", "en"}}, "mia", "", palette, finish_hook);
    wizard.finish();
    EXPECT_EQ(seen_language, "en");
    EXPECT_TRUE(wizard.result().has_value());
}

class ProgressTest : public ::testing::Test {
  protected:
    test::TempDir temp;
    platform::FakeSecretProtector protector;
    DataFolder folder{temp / "data", protector};
    Palette palette;
};

TEST_F(ProgressTest, DoneSavesTheCacheAndShowsTheCount) {
    std::vector<std::string> reported;
    ScanJob job = [](const Json&, const ScanProgress& progress) {
        progress(12, "Launcher erkannt – Spiele werden gesucht …");
        progress(96, "0 Spiele erkannt – Bibliothek wird vorbereitet …");
        return ScanResult{Json{{"Steam", ""}}, Json::array()};
    };
    StartupProgress dialog(nullptr, Json::object(), job, folder, palette);
    EXPECT_EQ(dialog.status_text(), "Vorbereitung …");
    EXPECT_EQ(dialog.percent_label(), "0 %");
    dialog.show();
    dialog.run_scan();
    ASSERT_TRUE(wait_until([&] { return dialog.result().has_value(); }));
    EXPECT_EQ(dialog.percent_label(), "100 %");
    EXPECT_EQ(dialog.status_text(), "Fertig – Vopa Game Hub startet jetzt …");
    EXPECT_EQ(dialog.detail_text(), "0 Spiele bereit");
    EXPECT_EQ(load_json(folder.path(CACHE_FILE), nullptr), Json::array());
    EXPECT_TRUE(wait_until([&] { return !dialog.isVisible(); }, 3000)) << "closes itself";
}

TEST_F(ProgressTest, ErrorIsShownAndNothingIsSaved) {
    ScanJob job = [](const Json&, const ScanProgress&) -> ScanResult {
        throw std::runtime_error("Zugriff verweigert");
    };
    StartupProgress dialog(nullptr, Json::object(), job, folder, palette);
    dialog.show();
    dialog.run_scan();
    ASSERT_TRUE(wait_until([&] { return dialog.error().has_value(); }));
    EXPECT_EQ(*dialog.error(), "Zugriff verweigert");
    EXPECT_EQ(dialog.status_text(), "Scan konnte nicht vollständig abgeschlossen werden");
    EXPECT_EQ(dialog.detail_text(), "Zugriff verweigert");
    EXPECT_FALSE(std::filesystem::exists(folder.path(CACHE_FILE)));
}

TEST_F(ProgressTest, CancelledScanNeverWritesTheCache) {
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    ScanJob job = [release, finished](const Json&, const ScanProgress&) {
        while (!*release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        *finished = true;
        return ScanResult{Json::object(), Json::array({Json{{"name", "x"}}})};
    };
    {
        StartupProgress dialog(nullptr, Json::object(), job, folder, palette);
        dialog.show();
        dialog.run_scan();
        dialog.cancel();
        EXPECT_TRUE(dialog.cancelled());
    }
    *release = true;
    ASSERT_TRUE(wait_until([&] { return finished->load(); }));
    wait_until([] { return false; }, 300);
    EXPECT_FALSE(std::filesystem::exists(folder.path(CACHE_FILE)));
}

}  // namespace
}  // namespace vopa
