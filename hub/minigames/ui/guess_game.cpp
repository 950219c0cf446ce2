/*
 * Runs the number guessing window: a prompt, a centred entry, a check button and a result line.
 * Pressing Return or the button calls `check`, which hands the text to `NumberHunt` and shows the
 * verdict it returns with its tone.
 */
#include "hub/minigames/ui/guess_game.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/minigame_texts.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

GuessGame::GuessGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : MiniGameWindow(hub, std::move(support), texts::GUESS_TITLE), round_(random()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 35, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(heading(translated(texts::GUESS_HEADING), 22));
    layout->addSpacing(10);
    layout->addWidget(info_line(translated(texts::GUESS_PROMPT)));
    layout->addSpacing(24);

    entry_ = new QLineEdit(this);
    entry_->setObjectName("guess_entry");
    entry_->setAlignment(Qt::AlignCenter);
    QFont entry_font = entry_->font();
    entry_font.setPointSize(18);
    entry_->setFont(entry_font);
    // The entry is ten '0' digits wide in its 18-point font, plus 24 px for padding.
    entry_->setFixedWidth(QFontMetrics(entry_font).horizontalAdvance(QLatin1Char('0')) * 10 + 24);
    entry_->setStyleSheet(styles::line_edit(palette()[Colour::TEXT], palette()[Colour::PANEL_2], "8px 6px"));
    layout->addWidget(entry_, 0, Qt::AlignHCenter);
    layout->addSpacing(24);

    QPushButton* button = primary_button(translated(texts::GUESS_BUTTON), [this] { check(); });
    button->setObjectName("guess_check");
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addSpacing(22);

    // Starts empty; each check writes its verdict here.
    result_ = info_line({}, Tone::text, 11, true);
    result_->setObjectName("guess_result");
    layout->addWidget(result_);
    layout->addStretch(1);

    // Return in the entry and the button both run `check`.
    QObject::connect(entry_, &QLineEdit::returnPressed, this, [this] { check(); });
    entry_->setFocus();
}

void GuessGame::check() {
    // The raw text goes to the round unchanged, so parsing and any invalid input are handled by
    // the rules.
    show_feedback(result_, round_.check(entry_->text().toStdString()));
    // The next guess starts in an empty field; the verdict line still says what the last one was.
    entry_->clear();
}

}  // namespace vopa::minigames
