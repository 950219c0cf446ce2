#include "hub/minigames/ui/simon_game.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/board_game_colours.h"
#include "hub/minigames/board_game_texts.h"
#include "hub/minigames/ui/board_cells.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

namespace {
// How often the window looks at the clock while something is timed; the timing itself comes from the
// clock, so a late tick only shifts the drawing, never the game.
constexpr int TICK_MS = 15;
}  // namespace

SimonGame::SimonGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : MiniGameWindow(hub, std::move(support), std::string(texts::SIMON_TITLE)), simon_(random()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 24, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(heading(std::string(texts::SIMON_HEADING), 22));
    layout->addSpacing(5);
    line_ = info_line(std::string(texts::SIMON_PROMPT), Tone::muted, 10);
    line_->setObjectName("game_line");
    layout->addWidget(line_);
    layout->addSpacing(24);

    auto* grid = new QGridLayout;
    grid->setSpacing(14);  // 7 pixels around each button
    const QFont font = game_font(16, true);
    for (int button = 0; button < Simon::BUTTONS; ++button) {
        auto* widget = new QPushButton(QString::number(button + 1), this);
        widget->setObjectName(QStringLiteral("simon_%1").arg(button));
        widget->setFont(font);
        widget->setFixedSize(cell_size(font, 10, 4));
        widget->setCursor(Qt::PointingHandCursor);
        QObject::connect(widget, &QPushButton::clicked, this, [this, button] { press(button); });
        grid->addWidget(widget, button / 2, button % 2);
        buttons_[static_cast<std::size_t>(button)] = widget;
    }
    layout->addLayout(grid);
    layout->setAlignment(grid, Qt::AlignHCenter);
    layout->addSpacing(24);

    QPushButton* start_button = primary_button(std::string(texts::SIMON_START), [this] { start(); });
    start_button->setObjectName("simon_start");
    start_button->setStyleSheet(styles::flat_button(palette()[Colour::ACCENT], "white", palette()[Colour::ACCENT_HOVER],
                                                    "white", "8px 20px"));
    layout->addWidget(start_button, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    ticker_ = every(TICK_MS, [this] { tick(); });
    ticker_->stop();
    light(std::nullopt);
}

void SimonGame::start() {
    if (!simon_.next_level(now())) return;
    show_feedback(line_, simon_.line());
    tick();
}

void SimonGame::press(int button) {
    const Simon::Press pressed = simon_.press(button, now());
    if (pressed == Simon::Press::ignored || pressed == Simon::Press::right) return;
    show_feedback(line_, simon_.line());
    if (pressed == Simon::Press::sequence_done) tick();
}

void SimonGame::tick() {
    const double at = now();
    if (simon_.advance(at)) show_feedback(line_, simon_.line());
    light(simon_.lit(at));
    const bool timed = simon_.playback_end().has_value() || simon_.next_level_at().has_value();
    if (timed && !ticker_->isActive()) ticker_->start();
    if (!timed) ticker_->stop();
}

void SimonGame::light(std::optional<int> button) {
    if (button == lit_ && buttons_[0]->styleSheet().size() > 0) return;
    lit_ = button;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const bool on = button && static_cast<std::size_t>(*button) == index;
        const std::string_view colour = on ? SIMON_LIT[index] : SIMON_RESTING[index];
        buttons_[index]->setStyleSheet(cell_style(colour, "white", SIMON_LIT[index], "white"));
    }
}

}  // namespace vopa::minigames
