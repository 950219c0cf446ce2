// The first-run scan dialog.
#include "hub/games/ui/startup_progress.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "hub/foundation/constants.h"
#include "hub/games/first_scan.h"
#include "hub/games/game_library.h"
#include "hub/games/games_texts.h"
#include "hub/i18n/translator.h"
#include "hub/shell/dialog_kit.h"
#include "hub/shell/style.h"

namespace vopa::games {

// The settings are held until run_scan hands them to the library's scan.
StartupProgress::StartupProgress(QWidget* master, GameLibrary& library, Json settings, const Palette& palette)
    : QDialog(master), library_(library), settings_(std::move(settings)) {
    setWindowTitle(qstr(APP_NAME));
    prepare_dialog(this, palette, 680, 330);
    QVBoxLayout* column = dialog_body(this, palette, i18n::translated_q(texts::PREPARING_START),
                                      QMargins(34, 34, 34, 16), i18n::translated_q(texts::PREPARING_GAMES),
                                      20, i18n::translated_q(texts::PREPARING_EXPLAINED), 600);
    QWidget* body = column->parentWidget();
    body->setObjectName("progress_body");
    column->addSpacing(28);
    status_ =
        text_label(body, i18n::translated_q(texts::PREPARING), ui_font(10, true), palette[Colour::TEXT]);
    column->addWidget(status_);
    column->addSpacing(8);
    bar_ = new ProgressStrip(body, palette);
    column->addWidget(bar_);
    column->addSpacing(6);
    percent_text_ = text_label(body, QStringLiteral("0 %"), ui_font(9), palette[Colour::MUTED]);
    percent_text_->setAlignment(Qt::AlignRight);
    column->addWidget(percent_text_);
    column->addSpacing(8);
    detail_ =
        text_label(body, i18n::translated_q(texts::PLEASE_WAIT), ui_font(8), palette[Colour::MUTED], 600);
    column->addWidget(detail_);
    column->addStretch(1);
}

void StartupProgress::set_progress(double percent, const std::string& text, const std::string& detail) {
    const std::string shown = percent_text(percent);
    // std::stoi reads the leading number of the shown text, so the bar gets the same whole value
    // the label shows.
    percent_ = std::stoi(shown);
    percent_text_->setText(qstr(shown));
    status_->setText(qstr(text));
    if (!detail.empty()) detail_->setText(qstr(detail));
    bar_->set_percent(percent_);
    repaint();  // draw now, not at the next idle moment
}

void StartupProgress::run_scan() {
    set_progress(5, translated(texts::DETECTING_LAUNCHERS), translated(texts::KNOWN_LAUNCHERS));
    // Progress arriving after cancel or after the dialog is gone is dropped.
    auto on_progress = [this, alive = lifetime_.token()](int percent, const std::string& text) {
        if (!alive.expired() && !cancelled_) set_progress(percent, text);
    };
    auto on_end = [this, alive = lifetime_.token()](const GameLibrary::ScanEnd& end) {
        if (alive.expired() || cancelled_) return;
        // Set before anything else, so a cancel from now on no longer abandons the scan.
        finished_ = true;
        if (end.ok) {
            const std::vector<ProgressStep> steps = scan_done_steps(library_.games().size());
            // The two steps are drawn one after the other; each set_progress repaints at once, so
            // both are seen.
            set_progress(steps[0].percent, steps[0].status, steps[0].detail);
            set_progress(steps[1].percent, steps[1].status, steps[1].detail);
            // The status is handed to the library, and load_then_scan shows it on the games page.
            library_.set_first_scan_status(end.status);
            finish_after(450);
            return;
        }
        error_ = end.error;
        const ProgressStep step = scan_error_step(end.error);
        set_progress(step.percent, step.status, step.detail);
        library_.set_first_scan_status(texts::first_scan_failed(end.error));
        finish_after(900);
    };
    // When the library refuses to start, the dialog closes at once.
    if (!library_.start_scan(settings_, on_progress, on_end)) finish_after(0);
}

void StartupProgress::finish_after(int delay_ms) {
    // A cancel before the delay ends stops the accept; the QPointer and the timer's context both
    // cover deletion of the dialog.
    QPointer<StartupProgress> self(this);
    QTimer::singleShot(delay_ms, this, [self] {
        if (self && !self->cancelled_) self->accept();
    });
}

void StartupProgress::cancel() {
    // A scan that has already ended is not abandoned; the flag then stops late callbacks and
    // timers.
    if (!finished_) library_.abandon_scan();
    cancelled_ = true;
    QDialog::reject();
}

QString StartupProgress::status_text() const {
    return status_->text();
}
QString StartupProgress::detail_text() const {
    return detail_->text();
}
QString StartupProgress::percent_label() const {
    return percent_text_->text();
}

}  // namespace vopa::games
