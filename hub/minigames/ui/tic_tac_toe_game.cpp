#include "hub/minigames/ui/tic_tac_toe_game.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/board_game_texts.h"
#include "hub/minigames/ui/board_cells.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

TicTacToeGame::TicTacToeGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : MiniGameWindow(hub, std::move(support), std::string(texts::TIC_TAC_TOE_TITLE)), round_(random()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 24, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(heading(std::string(texts::TIC_TAC_TOE_HEADING), 22));
    layout->addSpacing(8);
    line_ = info_line(std::string(texts::YOU_ARE_X), Tone::muted, 10);
    line_->setObjectName("game_line");
    layout->addWidget(line_);
    layout->addSpacing(20);

    auto* grid = new QGridLayout;
    grid->setSpacing(8);  // 4 pixels around each cell
    const QFont font = game_font(22, true);
    for (int cell = 0; cell < 9; ++cell) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cell_%1").arg(cell));
        button->setFont(font);
        button->setFixedSize(cell_size(font, 5, 2));
        button->setCursor(Qt::PointingHandCursor);
        QObject::connect(button, &QPushButton::clicked, this, [this, cell] { press(cell); });
        grid->addWidget(button, cell / 3, cell % 3);
        cells_[static_cast<std::size_t>(cell)] = button;
    }
    layout->addLayout(grid);
    layout->setAlignment(grid, Qt::AlignHCenter);
    layout->addSpacing(20);

    QPushButton* restart = primary_button(std::string(texts::TIC_TAC_TOE_NEW), [this] { new_game(); });
    restart->setObjectName("new_game");
    restart->setStyleSheet(styles::flat_button(palette()[Colour::ACCENT], "white", palette()[Colour::ACCENT_HOVER],
                                               "white", "8px 18px"));
    layout->addWidget(restart, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    redraw();
}

void TicTacToeGame::press(int cell) {
    if (round_.play(cell)) redraw();
}

void TicTacToeGame::new_game() {
    round_.reset();
    redraw();
}

void TicTacToeGame::redraw() {
    const Palette& colours = palette();
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        const Mark mark = round_.board()[cell];
        const std::string& text_colour =
            mark == Mark::x ? colours[Colour::ACCENT] : mark == Mark::o ? colours[Colour::YELLOW] : colours[Colour::TEXT];
        cells_[cell]->setText(mark == Mark::x ? QStringLiteral("X") : mark == Mark::o ? QStringLiteral("O") : QString());
        cells_[cell]->setStyleSheet(cell_style(colours[Colour::PANEL_2], text_colour, colours[Colour::ACCENT], "white"));
    }
    show_feedback(line_, round_.line());
}

}  // namespace vopa::minigames
