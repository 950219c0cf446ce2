// The first-run setup wizard: display name, interface language and the two permissions. It speaks the
// language chosen in it: picking another one makes it the active language and turns the wizard's texts.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QTimer>

#include "common/json.h"
#include "hub/extensions/composition.h"
#include "hub/foundation/palette.h"
#include "hub/shell/dialog_kit.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vopa {

class SetupWizard : public QDialog {
  public:
    // `user_name` fills an empty name field; `locale_name` (e.g. "de-AT") gives the detected language.
    SetupWizard(QWidget* master, const Json& settings, const std::string& user_name,
                const std::string& locale_name, const Palette& palette,
                const Hook<void(SetupWizard&)>& finish_hook);

    void finish();
    void cancel();
    const std::optional<Json>& result() const { return result_; }
    // The language the user picked ("de" or "en").
    std::string chosen_language() const;

    // Controls, for tests and for units that restyle the dialog.
    QLineEdit* name_field() const { return name_; }
    QCheckBox* scan_box() const { return scan_; }
    QCheckBox* online_box() const { return online_; }
    QButtonGroup* language_group() const { return language_; }

  protected:
    void reject() override { cancel(); }

  private:
    void base_finish();
    // Every text of the wizard in the active language.
    void show_texts();

    const Hook<void(SetupWizard&)>& finish_hook_;
    std::string detected_;  // the system's language
    SetupTitleBar* title_bar_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* intro_ = nullptr;
    QLabel* name_label_ = nullptr;
    QLabel* language_label_ = nullptr;
    QLabel* system_language_ = nullptr;
    QLabel* scan_note_ = nullptr;
    QLabel* online_note_ = nullptr;
    QPushButton* start_ = nullptr;
    QLineEdit* name_;
    QButtonGroup* language_;
    QCheckBox* scan_;
    QCheckBox* online_;
    std::optional<Json> result_;
};

}  // namespace vopa
