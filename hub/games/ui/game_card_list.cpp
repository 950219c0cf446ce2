// The painted list of game cards.
#include "hub/games/ui/game_card_list.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include "common/ui_text.h"
#include "hub/games/game_filter.h"
#include "hub/shell/style.h"

namespace vopa::games {

namespace {

constexpr int STRIP_WIDTH = 4;  // accent strip on the card's left edge
constexpr int COVER_LEFT = 12;  // strip to cover
constexpr int COVER_WIDTH = 168;
constexpr int COVER_HEIGHT = 86;
constexpr int BODY_MARGIN_X = 15;
constexpr int BODY_MARGIN_Y = 12;
constexpr int ACTION_MARGIN = 12;

}  // namespace

QRect GameCardList::card_rect(std::size_t card) const {
    const int top = static_cast<int>(card) * ROW_HEIGHT + CARD_GAP - verticalScrollBar()->value();
    return {SIDE_MARGIN, top, std::max(0, viewport()->width() - 2 * SIDE_MARGIN), CARD_HEIGHT};
}

std::vector<GameView::Button> GameCardList::buttons_in(std::size_t card, const QRect& rect) const {
    const std::vector<CardAction> actions = card_actions(card);
    std::vector<Button> buttons(actions.size(), Button{CardAction::Play, {}});
    int right = rect.right() - ACTION_MARGIN;
    const int top = rect.top() + (rect.height() - button_height()) / 2;
    for (std::size_t i = actions.size(); i-- > 0;) {
        const int width = button_width(actions[i]);
        buttons[i] = {actions[i], QRect(right - width + 1, top, width, button_height())};
        right -= width + BUTTON_GAP;
    }
    return buttons;
}

void GameCardList::paint_card(QPainter& painter, std::size_t card, const QRect& rect) {
    const Game& game = game_of(card);
    const bool is_running = running(card);
    paint_frame(painter, rect, true);

    // Cover box.
    const QRect cover(rect.left() + STRIP_WIDTH + COVER_LEFT, rect.top() + 10, COVER_WIDTH, COVER_HEIGHT);
    painter.setPen(QPen(qcolor(palette_[Colour::BORDER]), 1));
    painter.setBrush(qcolor(COVER_BACKGROUND));
    painter.drawRoundedRect(QRectF(cover).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setBrush(Qt::NoBrush);
    if (const QPixmap* art = cover_of(card)) {
        // Covers come shrunk to fit the box; only a larger picture is scaled here.
        const QSize inner = cover.size() - QSize(4, 4);
        const QPixmap scaled = art->width() > inner.width() || art->height() > inner.height()
                                   ? art->scaled(inner, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   : *art;
        painter.drawPixmap(cover.left() + (cover.width() - scaled.width()) / 2,
                           cover.top() + (cover.height() - scaled.height()) / 2, scaled);
    } else {
        painter.setFont(glyph_font(26));
        painter.setPen(qcolor(palette_[Colour::MUTED]));
        painter.drawText(cover, Qt::AlignCenter, QStringLiteral("🎮"));
    }

    // Buttons on the right.
    const std::vector<Button> buttons = buttons_in(card, rect);
    paint_buttons(painter, card, buttons);
    paint_marks(painter, card, rect);

    // Body: title and running label, launcher line, install folder, play line.
    const int body_left = cover.right() + 1 + BODY_MARGIN_X;
    const int body_right =
        (buttons.empty() ? rect.right() - ACTION_MARGIN : buttons.front().rect.left()) - BODY_MARGIN_X;
    if (body_right <= body_left) return;
    const QFont status_font = ui_font(8, true);
    const QString status = qstr(is_running ? texts_.running : texts_.ready);
    const QFontMetrics status_metrics(status_font);
    const int status_width = status_metrics.horizontalAdvance(status);

    const QFont title_font = ui_font(12, true);
    const QFontMetrics title_metrics(title_font);
    int y = rect.top() + BODY_MARGIN_Y;
    const QRect title_rect(body_left, y, std::max(0, body_right - body_left - status_width - 12),
                           title_metrics.height());
    painter.setFont(title_font);
    painter.setPen(qcolor(palette_[Colour::TEXT]));
    painter.drawText(title_rect, Qt::AlignLeft | Qt::AlignVCenter,
                     title_metrics.elidedText(qstr(game.title), Qt::ElideRight, title_rect.width()));
    painter.setFont(status_font);
    painter.setPen(qcolor(is_running ? palette_[Colour::GREEN] : palette_[Colour::MUTED]));
    painter.drawText(QRect(body_right - status_width, y, status_width, title_metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, status);
    y += title_metrics.height() + 5;

    const std::string launcher = texts_.launcher(game.launcher);
    const std::string launcher_line =
        game.app_id.empty() ? launcher : fill_args(texts_.launcher_with_id, {launcher, game.app_id});
    const QFontMetrics line_metrics(status_font);
    painter.setPen(qcolor(palette_[Colour::ACCENT]));
    painter.drawText(QRect(body_left, y, body_right - body_left, line_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     line_metrics.elidedText(qstr(launcher_line), Qt::ElideRight, body_right - body_left));
    y += line_metrics.height() + 3;

    const QFont folder_font = mono_font(8);
    const QFontMetrics folder_metrics(folder_font);
    painter.setFont(folder_font);
    painter.setPen(qcolor(palette_[Colour::MUTED]));
    painter.drawText(QRect(body_left, y, body_right - body_left, folder_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     folder_metrics.elidedText(qstr(shorten_folder(game.install_dir)), Qt::ElideLeft,
                                               body_right - body_left));
    y += folder_metrics.height() + 4;

    const std::string play_line = play_line_of(card);
    if (play_line.empty()) return;
    const QFont play_font = ui_font(8);
    const QFontMetrics play_metrics(play_font);
    painter.setFont(play_font);
    painter.setPen(qcolor(palette_[Colour::TEXT]));
    painter.drawText(QRect(body_left, y, body_right - body_left, play_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     play_metrics.elidedText(qstr(play_line), Qt::ElideRight, body_right - body_left));
}

}  // namespace vopa::games
