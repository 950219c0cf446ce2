// The first-run dialogs: the setup wizard and the progress dialog of the first scan, with their
// shared title bar, plus window centring and the hub icon.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QTimer>

#include "hub/extensions/composition.h"
#include "hub/foundation/json.h"
#include "hub/foundation/palette.h"
#include "hub/shell/hub_services.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace vopa {

// Sizes a window and centres it on its screen (never above or left of the screen's origin).
void center_window(QWidget* window, int width, int height);

// Gives a window the hub icon from "app_icon.ico"/"app_icon.png" beside the program, and makes it the
// default of every later window. Missing or unusable files leave the toolkit's icon.
void apply_app_icon(QWidget* window, const std::filesystem::path& program_folder);

// The frameless dialogs' title bar: title on the left, "—" "□" "✕" on the right, drag to move.
class SetupTitleBar : public QWidget {
  public:
    SetupTitleBar(QDialog* dialog, const QString& title, const Palette& palette);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QDialog* dialog_;
    QPoint offset_;
    bool dragging_ = false;
};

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

class StartupProgress : public QDialog {
  public:
    StartupProgress(QWidget* master, Json settings, ScanJob scan, DataFolder& folder, const Palette& palette);
    ~StartupProgress() override;

    void run_scan();
    void set_progress(double percent, const std::string& text, const std::string& detail = {});
    void cancel();

    const std::optional<ScanResult>& result() const { return result_; }
    const std::optional<std::string>& error() const { return error_; }
    bool cancelled() const { return cancelled_; }

    QString status_text() const;
    QString detail_text() const;
    QString percent_label() const;
    int percent() const { return percent_; }

  protected:
    void reject() override { cancel(); }

  private:
    struct Event {
        enum Kind { Progress, Done, Error } kind;
        int percent = 0;
        std::string text;
        ScanResult result;
    };
    // Shared with the scan thread, which may outlive the dialog when the user cancels.
    struct Channel {
        std::mutex mutex;
        std::vector<Event> events;
    };

    void poll();
    void finish_after(int delay_ms);

    Json settings_;
    ScanJob scan_;
    DataFolder& folder_;
    std::shared_ptr<Channel> channel_ = std::make_shared<Channel>();
    QLabel* status_;
    QLabel* percent_text_;
    QLabel* detail_;
    QWidget* bar_;
    QWidget* bar_fill_;
    int percent_ = 0;
    QTimer poll_timer_;
    std::optional<ScanResult> result_;
    std::optional<std::string> error_;
    bool cancelled_ = false;
};

}  // namespace vopa
