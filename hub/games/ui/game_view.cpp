// What the painted game views share.
#include "hub/games/ui/game_view.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include "common/ui_text.h"
#include "hub/games/games_texts.h"
#include "hub/games/launcher_names.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/shell_rules.h"
#include "hub/shell/style.h"
#include "hub/shell/ui_busy.h"
#include "hub/shell/widget_styles.h"

namespace vopa::games {

namespace {

constexpr int BUTTON_PAD_X = 10;
constexpr int BUTTON_PAD_Y = 7;

}  // namespace

CardTexts CardTexts::translated() {
    CardTexts shown;
    const UiText buttons[] = {texts::PLAY, texts::STOP, texts::UPDATE, texts::FOLDER, texts::EXE};
    for (std::size_t i = 0; i < shown.buttons.size(); ++i)
        shown.buttons[i] = vopa::translated(buttons[i]);
    shown.running = vopa::translated(texts::RUNNING);
    shown.ready = vopa::translated(texts::READY);
    shown.manual_launcher = vopa::translated(texts::MANUAL_LAUNCHER);
    shown.launcher_with_id = vopa::translated(texts::LAUNCHER_WITH_ID);
    return shown;
}

std::string CardTexts::launcher(const std::string& stored) const {
    return stored == MANUAL ? manual_launcher : stored;
}

GameView::GameView(QWidget* parent, const Palette& palette, UiBusy* busy, CardTexts texts)
    : PaintedList(parent, palette[Colour::BG], busy), palette_(palette), texts_(std::move(texts)) {
    setFocusPolicy(Qt::StrongFocus);
    const QFontMetrics metrics(ui_font(8, true));
    for (std::size_t i = 0; i < texts_.buttons.size(); ++i)
        button_widths_[i] = metrics.horizontalAdvance(qstr(texts_.buttons[i])) + 2 * BUTTON_PAD_X;
    button_height_ = metrics.height() + 2 * BUTTON_PAD_Y;
}

void GameView::set_cards(const std::vector<Game>* games, std::vector<std::size_t> shown,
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

std::vector<CardAction> GameView::card_actions(std::size_t card) const {
    std::vector<CardAction> actions;
    if (card >= shown_.size()) return actions;
    actions.push_back(CardAction::Play);
    if (running_[card]) actions.push_back(CardAction::Stop);
    if (!update_source_ || update_source_(shown_[card])) actions.push_back(CardAction::Update);
    actions.push_back(CardAction::Folder);
    actions.push_back(CardAction::Exe);
    return actions;
}

int GameView::content_height() const {
    const int per_row = std::max(1, columns());
    const int rows = (static_cast<int>(shown_.size()) + per_row - 1) / per_row;
    return rows * row_height();
}

void GameView::select_card(int card) {
    if (shown_.empty()) {
        selected_ = -1;
        return;
    }
    const int previous = selected_;
    selected_ = std::clamp(card, 0, static_cast<int>(shown_.size()) - 1);
    // Scroll just enough to show the card's whole row.
    const int top = selected_ / std::max(1, columns()) * row_height();
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value()) {
        bar->setValue(top);
    } else if (top + row_height() > bar->value() + viewport()->height()) {
        bar->setValue(top + row_height() - viewport()->height());
    }
    update_card(previous);
    update_card(selected_);
}

void GameView::keyPressEvent(QKeyEvent* event) {
    const int per_row = std::max(1, columns());
    const int page = std::max(1, viewport()->height() / row_height()) * per_row;
    const int last = static_cast<int>(shown_.size()) - 1;
    const int at = selected_;
    switch (event->key()) {
        case Qt::Key_Down:
            select_card(at < 0 ? 0 : at + per_row);
            break;
        case Qt::Key_Up:
            select_card(at < 0 ? 0 : at - per_row);
            break;
        case Qt::Key_Right:
            if (per_row == 1) return QAbstractScrollArea::keyPressEvent(event);
            select_card(at + 1);
            break;
        case Qt::Key_Left:
            if (per_row == 1) return QAbstractScrollArea::keyPressEvent(event);
            select_card(at < 0 ? 0 : at - 1);
            break;
        case Qt::Key_PageDown:
            select_card(at + page);
            break;
        case Qt::Key_PageUp:
            select_card(at - page);
            break;
        case Qt::Key_Home:
            select_card(0);
            break;
        case Qt::Key_End:
            select_card(last);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (selected_ >= 0 && selected_ <= last)
                act(static_cast<std::size_t>(selected_), CardAction::Play);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

void GameView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (selected_ < 0 && !shown_.empty()) {
        // The first card whose row is wholly in sight.
        const int row = (verticalScrollBar()->value() + row_height() - 1) / row_height();
        select_card(row * std::max(1, columns()));
    }
    update_card(selected_);
}

void GameView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    update_card(selected_);
}

void GameView::set_running(std::size_t card, bool running) {
    if (card >= running_.size() || running_[card] == running) return;
    running_[card] = running;
    // The action row changes with it: a hover or press on a button that moved is dropped.
    if (hover_.card == static_cast<int>(card)) hover_.button = -1;
    if (pressed_.card == static_cast<int>(card)) pressed_ = {};
    update_card(static_cast<int>(card));
}

void GameView::update_game(std::size_t game_index) {
    const int per_row = std::max(1, columns());
    const int scroll = verticalScrollBar()->value();
    const int first = std::max(0, scroll / row_height()) * per_row;
    const int last = std::min(static_cast<int>(shown_.size()) - 1,
                              ((scroll + viewport()->height()) / row_height() + 1) * per_row - 1);
    for (int card = first; card <= last; ++card) {
        if (shown_[static_cast<std::size_t>(card)] == game_index) update_card(card);
    }
}

void GameView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layout_changed();
    update_scrollbar();
}

QRect GameView::button_rect(std::size_t card, CardAction action) const {
    if (card >= shown_.size()) return {};
    for (const Button& button : buttons_in(card, card_rect(card))) {
        if (button.action == action) return button.rect;
    }
    return {};
}

int GameView::card_at(const QPoint& point) const {
    const int y = point.y() + verticalScrollBar()->value();
    if (y < 0 || shown_.empty()) return -1;
    const int per_row = std::max(1, columns());
    const int first = y / row_height() * per_row;
    const int last = std::min(static_cast<int>(shown_.size()), first + per_row);
    for (int card = first; card < last; ++card) {
        if (card_rect(static_cast<std::size_t>(card)).contains(point)) return card;
    }
    return -1;
}

GameView::Hit GameView::hit_at(const QPoint& point) const {
    const int card = card_at(point);
    if (card < 0) return {};
    const auto index = static_cast<std::size_t>(card);
    for (const Button& button : buttons_in(index, card_rect(index))) {
        if (button.rect.contains(point)) return {card, static_cast<int>(button.action)};
    }
    return {card, -1};
}

void GameView::update_card(int card) {
    if (card < 0 || card >= static_cast<int>(shown_.size())) return;
    viewport()->update(card_rect(static_cast<std::size_t>(card)).adjusted(-2, -2, 2, 2));
}

bool GameView::pressed(std::size_t card, CardAction action) const {
    return pressed_.card == static_cast<int>(card) && pressed_.button == static_cast<int>(action) &&
           hover_ == pressed_;
}

const QPixmap* GameView::cover_of(std::size_t card) const {
    const QPixmap* art = cover_source_ ? cover_source_(shown_[card]) : nullptr;
    return art != nullptr && !art->isNull() ? art : nullptr;
}

std::string GameView::play_line_of(std::size_t card) const {
    return play_line_source_ ? play_line_source_(shown_[card]) : std::string();
}

void GameView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), qcolor(palette_[Colour::BG]));
    if (games_ == nullptr || shown_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int per_row = std::max(1, columns());
    const int scroll = verticalScrollBar()->value();
    const int first_row = std::max(0, (scroll + event->rect().top()) / row_height());
    const int last_row = (scroll + event->rect().bottom()) / row_height();
    const int first = first_row * per_row;
    const int last = std::min(static_cast<int>(shown_.size()) - 1, (last_row + 1) * per_row - 1);
    for (int card = first; card <= last; ++card) {
        const QRect rect = card_rect(static_cast<std::size_t>(card));
        if (rect.intersects(event->rect())) paint_card(painter, static_cast<std::size_t>(card), rect);
    }
}

QFont GameView::glyph_font(double points) {
    QFont emoji = ui_font(points);
    emoji.setFamilies({QStringLiteral("Segoe UI Emoji"), QStringLiteral("Noto Color Emoji")});
    return emoji;
}

qreal GameView::radius_for(const QRect& rect) const {
    return std::min<qreal>(palette_.corner_radius(), std::min(rect.width(), rect.height()) / 2.0);
}

void GameView::paint_frame(QPainter& painter, const QRect& rect, bool strip) {
    // An outlined card of the theme: no visible outline, corners at the theme's radius.
    const qreal radius = radius_for(rect);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect), radius, radius);
    painter.fillPath(frame, qcolor(palette_[Colour::PANEL]));
    if (strip) {
        painter.save();
        painter.setClipPath(frame);
        painter.fillRect(QRect(rect.left(), rect.top(), 4, rect.height()), qcolor(palette_[Colour::ACCENT]));
        painter.restore();
    }
}

void GameView::paint_marks(QPainter& painter, std::size_t card, const QRect& rect) {
    // While hovered, the theme's accent bar; the keyboard's selection is outlined while the view has focus.
    if (hovered(card))
        painter.fillRect(QRect(rect.left() + 1, rect.top() + 7, 3, rect.height() - 14),
                         qcolor(palette_[Colour::ACCENT]));
    if (static_cast<int>(card) == selected_ && hasFocus()) {
        const qreal radius = radius_for(rect);
        painter.save();
        painter.setPen(QPen(qcolor(palette_[Colour::ACCENT]), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), radius, radius);
        painter.restore();
    }
}

void GameView::paint_buttons(QPainter& painter, std::size_t card, const std::vector<Button>& buttons) {
    painter.setFont(ui_font(8, true));
    for (const Button& button : buttons) {
        const bool down = pressed(card, button.action);
        std::string_view background = palette_[Colour::PANEL_2];
        if (button.action == CardAction::Play) background = palette_[Colour::ACCENT];
        if (button.action == CardAction::Stop) background = DANGER_BUTTON;  // shown only while running
        if (down)
            background = button.action == CardAction::Play ? std::string_view(palette_[Colour::ACCENT_HOVER])
                                                           : BUTTON_PRESSED;
        painter.fillRect(button.rect, qcolor(background));
        painter.setPen(down ? QColor(Qt::white) : qcolor(palette_[Colour::TEXT]));
        painter.drawText(button.rect, Qt::AlignCenter,
                         qstr(texts_.buttons[static_cast<std::size_t>(button.action)]));
    }
}

void GameView::pointer_moved_by_scroll(const QPoint& at) {
    // Keep the hover mark on whatever card is under the pointer now.
    const Hit hit = hit_at(at);
    if (!(hit == hover_)) {
        hover_ = hit;
        viewport()->update();
    }
}

void GameView::mouseMoveEvent(QMouseEvent* event) {
    const Hit hit = hit_at(event->position().toPoint());
    if (hit == hover_) return;
    update_card(hover_.card);
    hover_ = hit;
    update_card(hover_.card);
    viewport()->setCursor(hit.button >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void GameView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    hover_ = hit_at(event->position().toPoint());
    if (hover_.card >= 0 && hover_.card != selected_) {
        const int previous = selected_;
        selected_ = hover_.card;
        update_card(previous);
    }
    if (event->button() != Qt::LeftButton) return;
    pressed_ = hover_.button >= 0 ? hover_ : Hit{};
    update_card(hover_.card);
}

void GameView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Hit pressed = pressed_;
    pressed_ = {};
    update_card(pressed.card);
    if (pressed.button < 0 || !(hit_at(event->position().toPoint()) == pressed)) return;
    act(static_cast<std::size_t>(pressed.card), static_cast<CardAction>(pressed.button));
}

void GameView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Hit hit = hit_at(event->position().toPoint());
    // On a button the second click is that button's, not a second Play.
    if (hit.card >= 0 && hit.button < 0) act(static_cast<std::size_t>(hit.card), CardAction::Play);
}

void GameView::contextMenuEvent(QContextMenuEvent* event) {
    int card = -1;
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        card = selected_;
        if (card >= 0) at = viewport()->mapToGlobal(card_rect(static_cast<std::size_t>(card)).center());
    } else {
        card = card_at(viewport()->mapFromGlobal(event->globalPos()));
    }
    if (card < 0 || card >= static_cast<int>(shown_.size())) return;
    event->accept();
    open_menu(static_cast<std::size_t>(card), at);
}

QMenu* GameView::open_menu(std::size_t card, const QPoint& global) {
    if (card >= shown_.size()) return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName("game_menu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(ui_font(9));
    menu->setStyleSheet(styles::menu(palette_));
    for (CardAction action : card_actions(card)) {
        QAction* entry = menu->addAction(qstr(texts_.buttons[static_cast<std::size_t>(action)]));
        entry->setData(static_cast<int>(action));
        // The game, not the card: the list may be rebuilt while the menu is open.
        QObject::connect(entry, &QAction::triggered, this, [this, game = shown_[card], action] {
            if (on_action_) on_action_(game, action);
        });
    }
    menu->popup(global);
    return menu;
}

void GameView::act(std::size_t card, CardAction action) {
    // The handler may rebuild the list; take the game before calling it.
    if (on_action_ && card < shown_.size()) on_action_(shown_[card], action);
}

void GameView::leaveEvent(QEvent* event) {
    QAbstractScrollArea::leaveEvent(event);
    update_card(hover_.card);
    hover_ = {};
}

}  // namespace vopa::games
