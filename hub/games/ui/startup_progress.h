// The first-run scan dialog: it runs the library's first scan and shows its progress; the main window
// opens when it closes.
#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "common/json.h"
#include "hub/foundation/palette.h"
#include "hub/foundation/window_queue.h"

class QLabel;

namespace vopa {
class ProgressStrip;
}

namespace vopa::games {

class GameLibrary;

class StartupProgress : public QDialog {
  public:
    StartupProgress(QWidget* master, GameLibrary& library, Json settings, const Palette& palette);

    // Starts the scan; the dialog closes by itself a moment after it ends.
    void run_scan();
    // Shows a step; the texts come translated.
    void set_progress(double percent, const std::string& text, const std::string& detail = {});
    // Closes the dialog; the scan's result is dropped and the library may scan again at once.
    void cancel();

    // Whether the scan ended, and how ("" when it brought a list, else the error).
    bool finished() const { return finished_; }
    const std::optional<std::string>& error() const { return error_; }
    bool cancelled() const { return cancelled_; }

    QString status_text() const;
    QString detail_text() const;
    QString percent_label() const;
    int percent() const { return percent_; }

  protected:
    void reject() override { cancel(); }

  private:
    void finish_after(int delay_ms);

    GameLibrary& library_;
    Json settings_;
    QLabel* status_;
    QLabel* percent_text_;
    QLabel* detail_;
    ProgressStrip* bar_;
    int percent_ = 0;
    bool finished_ = false;
    std::optional<std::string> error_;
    bool cancelled_ = false;
    Lifetime lifetime_;
};

}  // namespace vopa::games
