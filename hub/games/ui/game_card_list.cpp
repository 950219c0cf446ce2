// The painted list of game cards.
#include "hub/games/ui/game_card_list.h"

#include <algorithm>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include "hub/games/game_filter.h"
#include "hub/shell/shell_rules.h"
#include "hub/shell/style.h"
#include "hub/shell/ui_busy.h"

namespace vopa::games {

namespace {

constexpr int SIDE_MARGIN = 8;  // card to list edge
constexpr int STRIP_WIDTH = 4;  // accent strip on the card's left edge
constexpr int COVER_LEFT = 12;  // strip to cover
constexpr int COVER_WIDTH = 168;
constexpr int COVER_HEIGHT = 86;
constexpr int BODY_MARGIN_X = 15;
constexpr int BODY_MARGIN_Y = 12;
constexpr int ACTION_MARGIN = 12;
constexpr int BUTTON_GAP = 4;
constexpr int BUTTON_PAD_X = 10;
constexpr int BUTTON_PAD_Y = 7;
constexpr std::string_view COVER_BACKGROUND = "#0b0c12";

}  // namespace

GameCardList::GameCardList(QWidget* parent, const Palette& palette, UiBusy* busy, CardTexts texts)
    : QAbstractScrollArea(parent), palette_(palette), busy_(busy), texts_(std::move(texts)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    paint_background(this, palette_[Colour::BG]);
    const QFontMetrics metrics(ui_font(8, true));
    for (std::size_t i = 0; i < texts_.buttons.size(); ++i)
        button_widths_[i] = metrics.horizontalAdvance(qstr(texts_.buttons[i])) + 2 * BUTTON_PAD_X;
    button_height_ = metrics.height() + 2 * BUTTON_PAD_Y;
    verticalScrollBar()->setSingleStep(ROW_HEIGHT / 3);
}

void GameCardList::set_cards(const std::vector<Game>* games, std::vector<std::size_t> shown,
                             std::vector<bool> running) {
    games_ = games;
    shown_ = std::move(shown);
    running_ = std::move(running);
    running_.resize(shown_.size(), false);
    hover_ = {};
    pressed_ = {};
    if (selected_ >= static_cast<int>(shown_.size())) selected_ = shown_.empty() ? -1 : 0;
    update_scrollbar();
    viewport()->update();
}

void GameCardList::select_card(int card) {
    if (shown_.empty()) {
        selected_ = -1;
        return;
    }
    const int previous = selected_;
    selected_ = std::clamp(card, 0, static_cast<int>(shown_.size()) - 1);
    // Scroll just enough to show the whole card.
    const int top = selected_ * ROW_HEIGHT;
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value()) {
        bar->setValue(top);
    } else if (top + ROW_HEIGHT > bar->value() + viewport()->height()) {
        bar->setValue(top + ROW_HEIGHT - viewport()->height());
    }
    update_card(previous);
    update_card(selected_);
}

void GameCardList::keyPressEvent(QKeyEvent* event) {
    const int page = std::max(1, viewport()->height() / ROW_HEIGHT);
    const int last = static_cast<int>(shown_.size()) - 1;
    const int at = selected_ < 0 ? -1 : selected_;
    switch (event->key()) {
        case Qt::Key_Down: select_card(at + 1); break;
        case Qt::Key_Up: select_card(at < 0 ? 0 : at - 1); break;
        case Qt::Key_PageDown: select_card(at + page); break;
        case Qt::Key_PageUp: select_card(at - page); break;
        case Qt::Key_Home: select_card(0); break;
        case Qt::Key_End: select_card(last); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (on_action_ && selected_ >= 0 && selected_ <= last) on_action_(shown_[selected_], CardAction::Play);
            break;
        default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void GameCardList::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (selected_ < 0 && !shown_.empty()) select_card((verticalScrollBar()->value() + ROW_HEIGHT - 1) / ROW_HEIGHT);
    update_card(selected_);
}

void GameCardList::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    update_card(selected_);
}

void GameCardList::set_running(std::size_t card, bool running) {
    if (card >= running_.size() || running_[card] == running) return;
    running_[card] = running;
    update_card(static_cast<int>(card));
}

void GameCardList::update_game(std::size_t game_index) {
    const int scroll = verticalScrollBar()->value();
    const int first = std::max(0, scroll / ROW_HEIGHT);
    const int last =
        std::min(static_cast<int>(shown_.size()) - 1, (scroll + viewport()->height()) / ROW_HEIGHT);
    for (int card = first; card <= last; ++card) {
        if (shown_[static_cast<std::size_t>(card)] == game_index) update_card(card);
    }
}

double GameCardList::position() const {
    const int height = static_cast<int>(shown_.size()) * ROW_HEIGHT;
    if (height <= 0) return 0.0;
    return std::clamp(static_cast<double>(verticalScrollBar()->value()) / height, 0.0, 1.0);
}

void GameCardList::restore(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    QPointer<GameCardList> self(this);
    // A scroll that happens before the event loop gets here (the user's, or a later restore) is newer
    // than this request and wins.
    const int value_now = verticalScrollBar()->value();
    QTimer::singleShot(0, this, [self, fraction, value_now] {
        if (!self || self->verticalScrollBar()->value() != value_now) return;
        self->update_scrollbar();
        const int height = static_cast<int>(self->shown_.size()) * ROW_HEIGHT;
        self->verticalScrollBar()->setValue(static_cast<int>(fraction * height));
    });
}

void GameCardList::update_scrollbar() {
    const int content = static_cast<int>(shown_.size()) * ROW_HEIGHT;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, content - viewport()->height()));
}

void GameCardList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scrollbar();
}

QRect GameCardList::card_rect(std::size_t card) const {
    const int top = static_cast<int>(card) * ROW_HEIGHT + CARD_GAP - verticalScrollBar()->value();
    return {SIDE_MARGIN, top, std::max(0, viewport()->width() - 2 * SIDE_MARGIN), CARD_HEIGHT};
}

std::array<QRect, 5> GameCardList::button_rects(const QRect& card) const {
    std::array<QRect, 5> rects;
    int right = card.right() - ACTION_MARGIN;
    const int top = card.top() + (card.height() - button_height_) / 2;
    for (int i = 4; i >= 0; --i) {
        const int width = button_widths_[static_cast<std::size_t>(i)];
        rects[static_cast<std::size_t>(i)] = QRect(right - width + 1, top, width, button_height_);
        right -= width + BUTTON_GAP;
    }
    return rects;
}

QRect GameCardList::button_rect(std::size_t card, CardAction action) const {
    return button_rects(card_rect(card))[static_cast<std::size_t>(action)];
}

GameCardList::Hit GameCardList::hit_at(const QPoint& point) const {
    const int y = point.y() + verticalScrollBar()->value();
    if (y < 0) return {};
    const auto card = static_cast<std::size_t>(y / ROW_HEIGHT);
    if (card >= shown_.size()) return {};
    const QRect rect = card_rect(card);
    if (!rect.contains(point)) return {};
    const auto buttons = button_rects(rect);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].contains(point)) return {static_cast<int>(card), static_cast<int>(i)};
    }
    return {static_cast<int>(card), -1};
}

void GameCardList::update_card(int card) {
    if (card < 0) return;
    viewport()->update(card_rect(static_cast<std::size_t>(card)).adjusted(-2, -2, 2, 2));
}

void GameCardList::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), qcolor(palette_[Colour::BG]));
    if (games_ == nullptr || shown_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int scroll = verticalScrollBar()->value();
    const int first = std::max(0, (scroll + event->rect().top()) / ROW_HEIGHT);
    const int last =
        std::min(static_cast<int>(shown_.size()) - 1, (scroll + event->rect().bottom()) / ROW_HEIGHT);
    for (int card = first; card <= last; ++card)
        paint_card(painter, static_cast<std::size_t>(card), card_rect(static_cast<std::size_t>(card)));
}

void GameCardList::paint_card(QPainter& painter, std::size_t card, const QRect& rect) {
    const Game& game = (*games_)[shown_[card]];
    const bool hovered = hover_.card == static_cast<int>(card);
    const bool running = running_[card];

    // Frame: an outlined card of the theme (no visible outline, corners at the theme's radius) with
    // the accent strip on its left edge; while hovered, the theme's accent bar lies over it.
    const qreal radius =
        std::min<qreal>(palette_.corner_radius(), std::min(rect.width(), rect.height()) / 2.0);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect), radius, radius);
    painter.fillPath(frame, qcolor(palette_[Colour::PANEL]));
    painter.save();
    painter.setClipPath(frame);
    painter.fillRect(QRect(rect.left(), rect.top(), STRIP_WIDTH, rect.height()),
                     qcolor(palette_[Colour::ACCENT]));
    painter.restore();
    if (hovered)
        painter.fillRect(QRect(rect.left() + 1, rect.top() + 7, 3, rect.height() - 14),
                         qcolor(palette_[Colour::ACCENT]));
    if (static_cast<int>(card) == selected_ && hasFocus()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(qcolor(palette_[Colour::ACCENT]), 2));
        painter.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), radius, radius);
        painter.restore();
    }

    // Cover box.
    const QRect cover(rect.left() + STRIP_WIDTH + COVER_LEFT, rect.top() + 10, COVER_WIDTH, COVER_HEIGHT);
    painter.setPen(QPen(qcolor(palette_[Colour::BORDER]), 1));
    painter.setBrush(qcolor(COVER_BACKGROUND));
    painter.drawRoundedRect(QRectF(cover).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setBrush(Qt::NoBrush);
    const QPixmap* art = cover_source_ ? cover_source_(shown_[card]) : nullptr;
    if (art != nullptr && !art->isNull()) {
        // Covers come shrunk to fit the box; only a larger picture is scaled here.
        const QSize inner = cover.size() - QSize(4, 4);
        const QPixmap scaled = art->width() > inner.width() || art->height() > inner.height()
                                   ? art->scaled(inner, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   : *art;
        painter.drawPixmap(cover.left() + (cover.width() - scaled.width()) / 2,
                           cover.top() + (cover.height() - scaled.height()) / 2, scaled);
    } else {
        QFont emoji = ui_font(26);
        emoji.setFamilies({QStringLiteral("Segoe UI Emoji"), QStringLiteral("Noto Color Emoji")});
        painter.setFont(emoji);
        painter.setPen(qcolor(palette_[Colour::MUTED]));
        painter.drawText(cover, Qt::AlignCenter, QStringLiteral("🎮"));
    }

    // Buttons on the right.
    const auto buttons = button_rects(rect);
    painter.setFont(ui_font(8, true));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool pressed = pressed_.card == static_cast<int>(card) &&
                             pressed_.button == static_cast<int>(i) && hover_ == pressed_;
        std::string_view background = palette_[Colour::PANEL_2];
        if (i == 0) background = palette_[Colour::ACCENT];
        if (i == 1 && running) background = DANGER_BUTTON;
        if (pressed) background = i == 0 ? std::string_view(palette_[Colour::ACCENT_HOVER]) : BUTTON_PRESSED;
        painter.fillRect(buttons[i], qcolor(background));
        painter.setPen(pressed ? QColor(Qt::white) : qcolor(palette_[Colour::TEXT]));
        painter.drawText(buttons[i], Qt::AlignCenter, qstr(texts_.buttons[i]));
    }

    // Body: title and running label, launcher line, install folder.
    const int body_left = cover.right() + 1 + BODY_MARGIN_X;
    const int body_right = buttons[0].left() - BODY_MARGIN_X;
    if (body_right <= body_left) return;
    const QFont status_font = ui_font(8, true);
    const QString status = qstr(running ? texts_.running : texts_.ready);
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
    painter.setPen(qcolor(running ? palette_[Colour::GREEN] : palette_[Colour::MUTED]));
    painter.drawText(QRect(body_right - status_width, y, status_width, title_metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, status);
    y += title_metrics.height() + 5;

    std::string launcher_line = game.launcher;
    if (!game.app_id.empty()) launcher_line += "  •  ID " + game.app_id;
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

    if (!play_line_source_) return;
    const QFont play_font = ui_font(8);
    const QFontMetrics play_metrics(play_font);
    painter.setFont(play_font);
    painter.setPen(qcolor(palette_[Colour::TEXT]));
    painter.drawText(QRect(body_left, y, body_right - body_left, play_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     play_metrics.elidedText(qstr(play_line_source_(shown_[card])), Qt::ElideRight,
                                             body_right - body_left));
}

void GameCardList::wheelEvent(QWheelEvent* event) {
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    if (busy_ != nullptr) busy_->hold(WheelCoalescer::IDLE_MS);
    const int unit_pixels = std::max(1, viewport()->height() / 10);
    verticalScrollBar()->setValue(verticalScrollBar()->value() - delta / 120 * unit_pixels * 3);
    // Keep the hover mark on whatever card is under the pointer now.
    const Hit hit = hit_at(viewport()->mapFromGlobal(QCursor::pos()));
    if (!(hit == hover_)) {
        hover_ = hit;
        viewport()->update();
    }
}

void GameCardList::mouseMoveEvent(QMouseEvent* event) {
    const Hit hit = hit_at(event->position().toPoint());
    if (hit == hover_) return;
    update_card(hover_.card);
    hover_ = hit;
    update_card(hover_.card);
    viewport()->setCursor(hit.button >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void GameCardList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    hover_ = hit_at(event->position().toPoint());
    pressed_ = hover_.button >= 0 ? hover_ : Hit{};
    update_card(pressed_.card);
}

void GameCardList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Hit pressed = pressed_;
    pressed_ = {};
    update_card(pressed.card);
    if (pressed.button < 0 || !(hit_at(event->position().toPoint()) == pressed)) return;
    if (on_action_ && static_cast<std::size_t>(pressed.card) < shown_.size()) {
        // The handler may rebuild the list; take the game before calling it.
        on_action_(shown_[static_cast<std::size_t>(pressed.card)], static_cast<CardAction>(pressed.button));
    }
}

void GameCardList::leaveEvent(QEvent* event) {
    QAbstractScrollArea::leaveEvent(event);
    update_card(hover_.card);
    hover_ = {};
}

}  // namespace vopa::games
