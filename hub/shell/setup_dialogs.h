// The first-run setup wizard: display name, interface language and the two permissions.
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

    const Hook<void(SetupWizard&)>& finish_hook_;
    QLineEdit* name_;
    QButtonGroup* language_;
    QCheckBox* scan_;
    QCheckBox* online_;
    std::optional<Json> result_;
};

}  // namespace vopa
