/*
 * Builds the common base of every mini-game window: a fixed-size child window of the hub, painted
 * with the hub palette, whose start time is read from the support's wall clock. An
 * application-wide event filter turns Escape into finish(). While a start callback is pending, the
 * same filter lets the first key or click in this window run it. finish() is the single exit: it
 * stops the child timers, writes one history entry, then closes the window and schedules its
 * deletion, and closeEvent routes frame closes through it. The widget helpers, the result screen
 * and the every/after timers all build on the hub palette and the finished_ flag.
 */
#include "hub/minigames/ui/minigame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/minigame_texts.h"
#include "hub/shell/dialog_kit.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

// The history is held by reference, so it must outlive the support. The random source is owned
// here. The two clocks are stored callables: wall time for history entries and steady time for
// game timing.
MiniGameSupport::MiniGameSupport(sessions::History& history, std::unique_ptr<RandomSource> random,
                                 sessions::Clock wall_clock, std::function<double()> steady_clock)
    : history_(history),
      random_(std::move(random)),
      wall_clock_(std::move(wall_clock)),
      steady_clock_(std::move(steady_clock)) {}

std::string local_number(std::int64_t n) {
    // Negative values are clamped to 0 before formatting, so -5 prints as 0. QLocale() is the
    // default locale, which supplies the digit grouping.
    return QLocale().toString(static_cast<qlonglong>(std::max<std::int64_t>(0, n))).toStdString();
}

// started_ is read here, so the recorded duration covers everything from construction to finish,
// including any time spent waiting for the start.
MiniGameWindow::MiniGameWindow(GameHub& hub, std::shared_ptr<MiniGameSupport> support, const UiText& title,
                               QSize size)
    : QWidget(&hub, Qt::Window),
      hub_(hub),
      support_(std::move(support)),
      game_title_(title.source),
      started_(support_->wall_now()) {
    // Owned by the hub: closing the hub destroys its game windows without a history entry.
    setWindowTitle(QString::fromStdString(translated(title)));
    apply_app_icon(this, hub.services().program_folder);
    setFixedSize(size);
    // autoFillBackground makes the widget actually paint the Window role set below, which is the
    // hub palette's BG colour.
    setAutoFillBackground(true);
    QPalette colours = QWidget::palette();
    colours.setColor(QPalette::Window, QColor(QString::fromStdString(palette()[Colour::BG])));
    setPalette(colours);
    // Escape ends the game from whichever widget of the window has the focus, even one that takes keys.
    qApp->installEventFilter(this);
}

MiniGameWindow::~MiniGameWindow() = default;

// Reads through to the hub on each call, so widgets styled later pick up the hub's current
// palette.
const Palette& MiniGameWindow::palette() const {
    return hub_.palette();
}

void MiniGameWindow::finish() {
    // The guard makes finish idempotent. close() below re-enters through closeEvent, and an Escape
    // after a result would otherwise write a second history entry.
    if (finished_) return;
    finished_ = true;
    // findChildren searches recursively, so the timers made by every() and after() all stop. Their
    // slots also check finished_, in case a timeout was already queued.
    for (QTimer* timer : findChildren<QTimer*>()) timer->stop();
    // Difference of two wall_now() readings; for example, started at 100.0 and finished at 160.5
    // gives 60.5. The entry uses the untranslated title source and the ISO form of the start time.
    const double duration = support_->wall_now() - started_;
    support_->history().add(game_title_, std::string(HISTORY_LAUNCHER), duration, std::string(HISTORY_KIND),
                            "", sessions::iso_at(started_));
    // close() triggers closeEvent, which now sees finished_ set. deleteLater defers destruction to
    // the event loop, so a key handler or timer slot that called finish can still return safely.
    close();
    deleteLater();
}

void MiniGameWindow::wait_for_start(QLabel* line, std::function<void()> begin) {
    // Only stores the callback; the event filter runs it. A second call before the start replaces
    // the pending callback.
    show_feedback(line, {translated(texts::PRESS_TO_START), Tone::yellow});
    begin_ = std::move(begin);
}

bool MiniGameWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed on qApp, so it sees events for every object in the application.
    // in_window limits it to widgets whose top-level window is this one, so the hub and other game
    // windows pass through untouched.
    const bool in_window = watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
    const bool key = event->type() == QEvent::KeyPress;
    if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && in_window) {
        finish();
        return true;
    }
    // Only presses start the game; releases and mouse moves do not. begin_ is moved out and
    // cleared before the call, so the callback can run only once, and a callback that sets a new
    // begin_ keeps it.
    if (begin_ && in_window && !finished_ && (key || event->type() == QEvent::MouseButtonPress)) {
        const std::function<void()> begin = std::move(begin_);
        begin_ = nullptr;
        begin();
        // The starting click is not also a move; a starting key is (an arrow already steers).
        if (!key) return true;
    }
    // Everything else reaches its target as usual, including the key that started the game.
    return QWidget::eventFilter(watched, event);
}

void MiniGameWindow::closeEvent(QCloseEvent* event) {
    // A close from the window frame lands here as well, so it still records history through
    // finish. The finished_ check stops the close that finish() itself makes from recursing.
    event->accept();
    if (!finished_) finish();
}

QString MiniGameWindow::colour_of(Tone tone) const {
    // Tone::muted, and any value not listed in the switch, falls through to MUTED.
    const Colour colour = [tone] {
        switch (tone) {
            case Tone::text: return Colour::TEXT;
            case Tone::green: return Colour::GREEN;
            case Tone::yellow: return Colour::YELLOW;
            case Tone::red: return Colour::RED;
            case Tone::muted: break;
        }
        return Colour::MUTED;
    }();
    return QString::fromStdString(palette()[colour]);
}

QLabel* MiniGameWindow::heading(const std::string& text, int points) {
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setFont(ui_font(points, true));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(styles::text(palette()[Colour::TEXT]));
    return label;
}

// PlainText stops text containing '<' from being read as rich text. Word wrap keeps long feedback
// inside the fixed window width.
QLabel* MiniGameWindow::info_line(const std::string& text, Tone tone, int points, bool bold) {
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setFont(ui_font(points, bold));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour_of(tone)));
    return label;
}

void MiniGameWindow::show_feedback(QLabel* line, const Feedback& feedback) {
    line->setText(QString::fromStdString(feedback.text));
    // Setting a stylesheet replaces the label's previous one, so only the colour from the last
    // feedback applies.
    line->setStyleSheet(QStringLiteral("color: %1;").arg(colour_of(feedback.tone)));
}

QPushButton* MiniGameWindow::primary_button(const std::string& text, std::function<void()> command, int points) {
    auto* button = new QPushButton(QString::fromStdString(text), this);
    button->setFont(ui_font(points, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        styles::flat_button(palette()[Colour::ACCENT], "white", palette()[Colour::ACCENT_HOVER], "white", "10px 28px"));
    // The window is the connection's context, so the slot is dropped when the window is destroyed.
    // The command is moved into the slot.
    QObject::connect(button, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
    return button;
}

QPushButton* MiniGameWindow::flat_button(const std::string& text, std::function<void()> command, int points) {
    auto* button = new QPushButton(QString::fromStdString(text), this);
    button->setFont(ui_font(points, false));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(styles::flat_button(palette()[Colour::PANEL_2], palette()[Colour::TEXT],
                                              palette()[Colour::ACCENT], "white", "6px 12px"));
    QObject::connect(button, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
    return button;
}

void MiniGameWindow::show_result(const std::string& summary, int score, const Setting<int>& best,
                                 std::function<void()> again) {
    // A stored value that is not a number counts as 0, so any positive score is a record the first
    // time, and a score of 0 never is. Ties are not records: with a previous best of 12 and a
    // score of 12, the screen shows the best as 12.
    const Json stored = hub_.settings().value(best);
    const int previous = stored.is_number() ? static_cast<int>(stored.get<double>()) : 0;
    const bool record = score > previous;
    if (record) hub_.settings().set(best, score);

    // Removes any earlier screen, so only one overlay exists at a time. Deleting nullptr does
    // nothing.
    delete result_screen_;
    result_screen_ = new QWidget(this);
    result_screen_->setObjectName("result_screen");
    // The screen is not in any layout; it is sized to cover the whole window and later raised
    // above the game widgets.
    result_screen_->setGeometry(rect());
    result_screen_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(result_screen_);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->setSpacing(14);
    layout->addStretch(1);
    // The helpers parent their widgets to the window, so add reparents each one into the overlay
    // before laying it out.
    const auto add = [&](QWidget* widget) {
        widget->setParent(result_screen_);
        layout->addWidget(widget, 0, Qt::AlignHCenter);
    };
    add(heading(translated(texts::RESULT_HEADING), 22));
    QLabel* summary_line = info_line(summary, Tone::text, 13, true);
    summary_line->setObjectName("result_summary");
    add(summary_line);
    QLabel* best_line =
        info_line(record ? translated(texts::NEW_BEST) : texts::best_result(local_number(previous)),
                  record ? Tone::green : Tone::muted, 11);
    best_line->setObjectName("result_best");
    add(best_line);
    QPushButton* again_button =
        primary_button(translated(texts::PLAY_AGAIN), [this, again = std::move(again)] {
            // The click comes from a button inside this screen, so the screen is hidden and its
            // deletion deferred rather than done at once. result_screen_ is cleared before again()
            // runs, so a later show_result starts fresh.
            result_screen_->hide();
            result_screen_->deleteLater();
            result_screen_ = nullptr;
            again();
        });
    again_button->setObjectName("play_again");
    add(again_button);
    layout->addStretch(1);
    result_screen_->show();
    result_screen_->raise();
    // Focus on the replay button lets the keyboard trigger it, since the overlay now covers the
    // game.
    again_button->setFocus();
}

QTimer* MiniGameWindow::every(int interval_ms, std::function<void()> step) {
    // The timer is a child of the window, so it dies with the window and is stopped by finish().
    // The finished_ check drops any timeouts that were already queued.
    auto* timer = new QTimer(this);
    timer->setInterval(interval_ms);
    QObject::connect(timer, &QTimer::timeout, this, [this, step = std::move(step)] {
        if (!finished_) step();
    });
    timer->start();
    return timer;
}

void MiniGameWindow::after(int delay_ms, std::function<void()> step) {
    // A single-shot timer that deletes itself after firing. If the window finishes first, finish
    // stops the timer and it is destroyed along with the window.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, this, [this, timer, step = std::move(step)] {
        timer->deleteLater();
        if (!finished_) step();
    });
    timer->start(delay_ms);
}

}  // namespace vopa::minigames
