// The grid of cover tiles.
#include "hub/games/ui/game_cover_grid.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include "hub/shell/style.h"

namespace vopa::games {

namespace {

constexpr int PAD = 10;  // tile edge to its text and buttons
// Covers are Steam header pictures (460 × 215) or shrunk to their shape.
constexpr int COVER_RATIO_W = 460;
constexpr int COVER_RATIO_H = 215;

}  // namespace

GameCoverGrid::GameCoverGrid(QWidget* parent, const Palette& palette, UiBusy* busy, CardTexts texts)
    : GameView(parent, palette, busy, std::move(texts)) {
    layout_changed();
}

void GameCoverGrid::layout_changed() {
    const int width = std::max(MIN_TILE_WIDTH, viewport()->width() - 2 * SIDE_MARGIN);
    columns_ = std::max(1, (width + TILE_GAP) / (MIN_TILE_WIDTH + TILE_GAP));
    tile_width_ = (width - (columns_ - 1) * TILE_GAP) / columns_;
    const int title = QFontMetrics(ui_font(10, true)).height();
    const int line = QFontMetrics(ui_font(8)).height();
    tile_height_ = cover_height() + PAD + title + 3 + line + 8 + button_height() + PAD;
}

int GameCoverGrid::cover_height() const {
    return tile_width_ * COVER_RATIO_H / COVER_RATIO_W;
}

QRect GameCoverGrid::card_rect(std::size_t card) const {
    const int row = static_cast<int>(card) / columns_;
    const int column = static_cast<int>(card) % columns_;
    return {SIDE_MARGIN + column * (tile_width_ + TILE_GAP),
            row * row_height() + TILE_GAP / 2 - verticalScrollBar()->value(), tile_width_, tile_height_};
}

std::vector<GameView::Button> GameCoverGrid::buttons_in(std::size_t card, const QRect& rect) const {
    std::vector<Button> buttons;
    int left = rect.left() + PAD;
    const int top = rect.bottom() - PAD - button_height() + 1;
    for (CardAction action : card_actions(card)) {
        if (action != CardAction::Play && action != CardAction::Stop) continue;
        const int width = button_width(action);
        if (left + width > rect.right() - PAD + 1) break;  // a tile too narrow keeps its menu
        buttons.push_back({action, QRect(left, top, width, button_height())});
        left += width + BUTTON_GAP;
    }
    return buttons;
}

void GameCoverGrid::paint_card(QPainter& painter, std::size_t card, const QRect& rect) {
    const Game& game = game_of(card);
    const bool is_running = running(card);
    paint_frame(painter, rect, false);

    // The cover fills the tile's top, cut to the tile's rounded corners.
    const QRect cover(rect.left(), rect.top(), rect.width(), cover_height());
    const qreal radius = radius_for(rect);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect), radius, radius);
    painter.save();
    painter.setClipPath(frame);
    painter.setClipRect(cover, Qt::IntersectClip);
    if (const QPixmap* art = cover_of(card)) {
        painter.fillRect(cover, qcolor(COVER_BACKGROUND));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize size = art->size().scaled(cover.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawPixmap(
            QRect(cover.left() + (cover.width() - size.width()) / 2,
                  cover.top() + (cover.height() - size.height()) / 2, size.width(), size.height()),
            *art);
    } else {
        // A placeholder that still tells the games apart: the title, large, on the panel colour (no
        // glyph: colour emoji are the dearest thing to draw, and a grid shows many placeholders).
        painter.fillRect(cover, qcolor(palette_[Colour::PANEL_2]));
        const QFont title_font = ui_font(12, true);
        const QFontMetrics metrics(title_font);
        const QRect text_box = cover.adjusted(PAD + 2, 8, -PAD - 2, -8);
        // As many lines as fit; a longer title is cut short with an ellipsis rather than clipped.
        const int lines = std::max(1, text_box.height() / metrics.lineSpacing());
        QString title = qstr(game.title);
        const int room = text_box.width() * lines - metrics.averageCharWidth() * 3 * lines;
        if (metrics.horizontalAdvance(title) > room) title = metrics.elidedText(title, Qt::ElideRight, room);
        painter.setFont(title_font);
        painter.setPen(qcolor(palette_[Colour::TEXT]));
        painter.drawText(text_box, Qt::AlignCenter | Qt::TextWordWrap, title);
    }
    painter.restore();

    if (is_running) {
        // The running mark sits on the cover's corner, where it is seen at a glance.
        const QFont status_font = ui_font(8, true);
        const QString status = qstr(texts_.running);
        const QFontMetrics metrics(status_font);
        const QRect badge(cover.left() + 8, cover.top() + 8, metrics.horizontalAdvance(status) + 12,
                          metrics.height() + 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qcolor(COVER_BACKGROUND));
        painter.drawRoundedRect(QRectF(badge), 4, 4);
        painter.setBrush(Qt::NoBrush);
        painter.setFont(status_font);
        painter.setPen(qcolor(palette_[Colour::GREEN]));
        painter.drawText(badge, Qt::AlignCenter, status);
    }

    // Title and play line under the cover.
    const int text_left = rect.left() + PAD;
    const int text_width = rect.width() - 2 * PAD;
    int y = cover.bottom() + 1 + PAD;
    const QFont title_font = ui_font(10, true);
    const QFontMetrics title_metrics(title_font);
    painter.setFont(title_font);
    painter.setPen(qcolor(palette_[Colour::TEXT]));
    painter.drawText(QRect(text_left, y, text_width, title_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     title_metrics.elidedText(qstr(game.title), Qt::ElideRight, text_width));
    y += title_metrics.height() + 3;
    const QFont line_font = ui_font(8);
    const QFontMetrics line_metrics(line_font);
    std::string line = play_line_of(card);
    if (line.empty()) line = texts_.launcher(game.launcher);
    painter.setFont(line_font);
    painter.setPen(qcolor(palette_[Colour::MUTED]));
    painter.drawText(QRect(text_left, y, text_width, line_metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     line_metrics.elidedText(qstr(line), Qt::ElideRight, text_width));

    const std::vector<Button> buttons = buttons_in(card, rect);
    paint_buttons(painter, card, buttons);
    // The launcher on the button row's right, where the buttons leave room.
    const int free_left = buttons.empty() ? text_left : buttons.back().rect.right() + 1 + 8;
    const int free_width = rect.right() - PAD + 1 - free_left;
    if (free_width > 20 && !buttons.empty()) {
        const QFont launcher_font = ui_font(8, true);
        const QFontMetrics metrics(launcher_font);
        painter.setFont(launcher_font);
        painter.setPen(qcolor(palette_[Colour::ACCENT]));
        painter.drawText(
            QRect(free_left, buttons.front().rect.top(), free_width, button_height()),
            Qt::AlignRight | Qt::AlignVCenter,
            metrics.elidedText(qstr(texts_.launcher(game.launcher)), Qt::ElideRight, free_width));
    }
    paint_marks(painter, card, rect);
}

}  // namespace vopa::games
