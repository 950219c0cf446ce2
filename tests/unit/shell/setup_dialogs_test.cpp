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
#include "hub/i18n/translator.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "tests/support/language_check.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/temp_dir.h"

namespace vopa {
namespace {

using test::wait_until;
using test::when_modal;

// Provides the finish hook and the palette each wizard is built with. TearDown restores "de" for
// the tests that follow.
class WizardTest : public ::testing::Test {
  protected:
    // The wizard makes its choice the active language.
    void TearDown() override { i18n::set_active_language("de"); }

    // Each wizard's finish runs through this hook, and tests wrap it to look at the wizard while
    // it finishes.
    Hook<void(SetupWizard&)> finish_hook;
    Palette palette;
};

TEST_F(WizardTest, InitialValuesComeFromSettingsThenTheSystem) {
    // The wizard is given stored settings, the name "mia" and the locale "fr-FR". The empty stored
    // name gives way to "mia", the stored "de" beats the locale, and the stored scan_permission
    // ticks the scan box. The online box has no stored value, so it stays unticked.
    SetupWizard wizard(nullptr, Json{{"display_name", ""}, {"language", "de"}, {"scan_permission", true}},
                       "mia", "fr-FR", palette, finish_hook);
    EXPECT_EQ(wizard.name_field()->text(), "mia");
    EXPECT_EQ(wizard.chosen_language(), "de") << "the stored language wins over the detection";
    EXPECT_TRUE(wizard.scan_box()->isChecked());
    EXPECT_FALSE(wizard.online_box()->isChecked());
    // The detected language, by its own name, under a label that fits every system.
    EXPECT_EQ(wizard.findChild<QLabel*>("system_language")->text(), "Systemsprache: English");
}

TEST_F(WizardTest, BlankNameIsRefusedLongNameIsCut) {
    // No stored language and the locale "de-AT" make the wizard's language "de", which the result
    // shows further down.
    SetupWizard wizard(nullptr, Json::object(), "", "de-AT", palette, finish_hook);
    wizard.name_field()->setText("   ");
    QString warning;
    when_modal([&warning](QWidget* box) {
        warning = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
    });
    // A name of only spaces brings up a modal warning and leaves result() empty, so the same
    // wizard can still finish later.
    wizard.finish();
    EXPECT_EQ(warning, "Bitte einen Anzeigenamen eingeben.");
    EXPECT_FALSE(wizard.result().has_value());

    // Forty characters are accepted but cut to 32 in the result, not refused.
    wizard.name_field()->setText(QString(40, 'n'));
    wizard.finish();
    ASSERT_TRUE(wizard.result().has_value());
    EXPECT_EQ((*wizard.result())["display_name"], std::string(32, 'n'));
    EXPECT_EQ((*wizard.result())["language"], "de");
}

TEST_F(WizardTest, FinishRunsThroughItsWrappers) {
    std::string seen_language;
    // The wrapper reads chosen_language() before calling next. It gets the stored "en" because the
    // locale passed is empty. Calling next then lets the finish produce its result.
    finish_hook.wrap("352", [&seen_language](const auto& next, SetupWizard& wizard) {
        seen_language = wizard.chosen_language();
        next(wizard);
    });
    SetupWizard wizard(nullptr, Json{{"language", "en"}}, "mia", "", palette, finish_hook);
    wizard.finish();
    EXPECT_EQ(seen_language, "en");
    EXPECT_TRUE(wizard.result().has_value());
}

// Picking a language turns the whole open wizard into it at once, keeps what was typed and checked,
// and makes it the active language (Qt's own dialogs and the window built afterwards follow it).
TEST_F(WizardTest, TheWizardSpeaksTheLanguageChosenInIt) {
    SetupWizard wizard(nullptr, Json{{"language", "de"}}, "mia", "de-DE", palette, finish_hook);
    // The language radio buttons are found by the object name "language_" plus the code.
    const auto radio = [&wizard](const char* code) {
        return wizard.findChild<QAbstractButton*>(QString("language_") + code);
    };
    // foreign returns the shown texts that belong to a language other than the one given. An empty
    // list means the wizard shows that language only.
    const auto foreign = [&wizard](const char* language) {
        return test::foreign_texts(test::shown_texts(wizard), language);
    };
    EXPECT_EQ(foreign("de"), std::vector<std::string>{});
    EXPECT_EQ(wizard.findChild<QLabel*>("dialog_heading")->text(), "Willkommen im Vopa Game Hub");
    wizard.name_field()->setText("Noah");
    wizard.scan_box()->setChecked(true);

    // The click switches the global active language at once, and the open wizard re-labels itself
    // while keeping the typed name and the ticked box.
    radio("en")->click();
    EXPECT_EQ(i18n::active_language(), "en");
    EXPECT_EQ(foreign("en"), std::vector<std::string>{});
    EXPECT_EQ(wizard.findChild<QLabel*>("dialog_heading")->text(), "Welcome to Vopa Game Hub");
    EXPECT_EQ(wizard.findChild<QLabel*>("system_language")->text(), "System language: Deutsch");
    EXPECT_EQ(wizard.name_field()->text(), "Noah");
    EXPECT_TRUE(wizard.scan_box()->isChecked());
    wizard.name_field()->clear();
    QString warning;
    when_modal([&warning](QWidget* box) {
        warning = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
    });
    // The empty-name warning now comes in English, because the active language changed with the
    // click.
    wizard.finish();
    EXPECT_EQ(warning, "Please enter a display name.");

    // Switching back works the same way, and the finished result carries the language chosen last.
    radio("de")->click();
    EXPECT_EQ(i18n::active_language(), "de");
    EXPECT_EQ(foreign("de"), std::vector<std::string>{});
    wizard.name_field()->setText("Noah");
    wizard.finish();
    ASSERT_TRUE(wizard.result().has_value());
    EXPECT_EQ((*wizard.result())["language"], "de");
}

}  // namespace
}  // namespace vopa
