/*
 * Runs the snake game window: a heading, a feedback line, and a canvas of COLUMNS × CELL by ROWS ×
 * CELL pixels. board_ is replaced at every round and holds the game itself. The StepClock steps_
 * decides when the board moves. The base window calls wake() after each wake_in() delay, and
 * wake() steps the board when it is due and schedules the next call. Arrow keys steer the board,
 * and draw() paints the snake and the food from it.
 */
#include "hub/minigames/ui/snake_game.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/action_texts.h"
#include "hub/minigames/minigame_settings.h"
#include "hub/shell/style.h"

namespace vopa::minigames {

SnakeGame::SnakeGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : ActionGameWindow(hub, std::move(support), texts::SNAKE_TITLE, {WIDTH, HEIGHT}) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 0);
    layout->setSpacing(0);
    layout->addWidget(heading(translated(texts::SNAKE_HEADING), 20));
    layout->addSpacing(5);
    line_ = info_line({}, Tone::muted, 9);
    line_->setObjectName("snake_line");
    layout->addWidget(line_);
    layout->addSpacing(8);
    // With CELL = 20 each grid cell is 20 × 20 pixels on the canvas.
    canvas_ = make_canvas({SnakeBoard::COLUMNS * CELL, SnakeBoard::ROWS * CELL});
    canvas_->setObjectName("snake_canvas");
    canvas_->draw = [this](QPainter& painter) { draw(painter); };
    layout->addWidget(canvas_, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    // Strong focus plus setFocus lets the arrow keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    // The constructor starts a round, so board_ always holds a board before any key or wake
    // arrives.
    new_round();
}

void SnakeGame::new_round() {
    // emplace destroys the previous round's board and builds a fresh one seeded from random().
    board_.emplace(random());
    canvas_->update();
    wait_for_start(line_, [this] {
        show_feedback(line_, board_->line());
        // The step clock starts only once the player begins, and the first step comes
        // FIRST_STEP_MS later.
        steps_.start(now(), SnakeBoard::FIRST_STEP_MS);
        wake_in(steps_.ms_until_due(now()));
    });
}

void SnakeGame::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            board_->steer(Heading::up);
            break;
        case Qt::Key_Down:
            board_->steer(Heading::down);
            break;
        case Qt::Key_Left:
            board_->steer(Heading::left);
            break;
        case Qt::Key_Right:
            board_->steer(Heading::right);
            break;
        default:
            // Other keys go to the base window's handler and are not accepted here.
            MiniGameWindow::keyPressEvent(event);
            return;
    }
    event->accept();
}

void SnakeGame::wake() {
    // After the game ends, wakes do nothing until new_round() builds a new board.
    if (board_->ended()) return;
    const double time = now();
    if (steps_.due(time)) {
        board_->step();
        show_feedback(line_, board_->line());
        canvas_->update();
        // On the step that ends the game the clock is not advanced and no further wake is
        // scheduled. show_result offers new_round as its follow-up.
        if (board_->ended()) {
            show_result(board_->line().text, board_->score(), SNAKE_BEST, [this] { new_round(); });
            return;
        }
        // The next delay comes from the board after each step, so the speed follows step_delay_ms.
        steps_.advance(time, board_->step_delay_ms());
    }
    // When a step is not yet due, the window only sleeps for the time that is left.
    wake_in(steps_.ms_until_due(time));
}

void SnakeGame::draw(QPainter& painter) const {
    const QColor green = qcolor(palette()[Colour::GREEN]);
    for (const GridCell& cell : board_->snake()) {
        // Each segment is inset by 2 pixels on every side: the cell at column 3, row 1 fills the
        // 16 × 16 rectangle at (62, 22).
        painter.fillRect(cell.column * CELL + 2, cell.row * CELL + 2, CELL - 4, CELL - 4, green);
    }
    // Antialiasing is switched on only after the square segments are drawn, so it affects just the
    // round food.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(qcolor(palette()[Colour::ACCENT]));
    const GridCell food = board_->food();
    // The food is inset by 3 pixels, which leaves a 14-pixel circle inside its 20-pixel cell.
    painter.drawEllipse(QRectF(food.column * CELL + 3, food.row * CELL + 3, CELL - 6, CELL - 6));
}

}  // namespace vopa::minigames
