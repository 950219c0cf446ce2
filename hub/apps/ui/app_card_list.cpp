// The painted list of the apps page.
#include "hub/apps/ui/app_card_list.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include "hub/apps/app_rules.h"
#include "hub/apps/apps_texts.h"
#include "hub/shell/shell_rules.h"
#include "hub/shell/style.h"
#include "hub/shell/ui_busy.h"

namespace vopa::apps {

namespace {

// These are pixel lengths. A card is inset SIDE_MARGIN from each side of its row. The accent strip
// is STRIP_WIDTH wide, and the icon box starts ICON_LEFT past the strip.
constexpr int SIDE_MARGIN = 8;
constexpr int STRIP_WIDTH = 4;
constexpr int ICON_LEFT = 12;
constexpr int BODY_MARGIN_X = 15;
constexpr int BODY_MARGIN_Y = 12;
constexpr int ACTION_MARGIN = 12;
constexpr int BUTTON_GAP = 4;
constexpr int BUTTON_PAD_X = 10;
constexpr int BUTTON_PAD_Y = 7;
constexpr int HEADING_LEFT = 10;
constexpr int HEADING_ABOVE = 12;
constexpr int HEADING_BELOW = 3;
constexpr std::string_view ICON_BACKGROUND = "#0b0c12";

// The category is shown by its position in the translated list. When that position falls outside
// the list, the raw category text is shown instead. An empty source shows the unnamed text.
std::string category_line(const AppRecord& app, const AppCardTexts& texts) {
    const std::size_t category = category_position(effective_category(app));
    const std::string shown_category = category < texts.categories.size()
                                           ? texts.categories[category]
                                           : std::string(effective_category(app));
    const std::string source = app.source.empty() ? texts.unnamed : texts::source_name(app.source);
    return shown_category + "  •  " + source;
}

}  // namespace

// The labels are copied by index, so this local array must stay in AppAction order and match the
// four slots of result.buttons.
AppCardTexts app_card_texts() {
    AppCardTexts result;
    const UiText buttons[] = {texts::START, texts::STOP, texts::FOLDER, texts::REMOVE};
    for (std::size_t i = 0; i < result.buttons.size(); ++i)
        result.buttons[i] = translated(buttons[i]);
    result.running = translated(texts::RUNNING);
    result.ready = translated(texts::READY);
    result.unnamed = translated(texts::UNNAMED);
    for (const Category& category : CATEGORIES)
        result.categories.push_back(translated(category.name));
    return result;
}

// row_texts appends the card's button labels after these three texts.
std::vector<std::string> card_texts(const AppRecord& app, bool running, const AppCardTexts& texts) {
    return {app.name.empty() ? texts.unnamed : app.name, running ? texts.running : texts.ready,
            category_line(app, texts)};
}

std::vector<std::string> AppCardList::row_texts(std::size_t row) const {
    if (row >= rows_.size()) return {};
    // A heading row, and any row while no app list is set, yields just the row's heading text.
    if (rows_[row].app_index < 0 || apps_ == nullptr) return {rows_[row].heading};
    std::vector<std::string> result =
        card_texts((*apps_)[static_cast<std::size_t>(rows_[row].app_index)], running_[row], texts_);
    for (const AppAction action : card_actions(row))
        result.push_back(texts_.buttons[static_cast<std::size_t>(action)]);
    return result;
}

// Length is counted in QString units, not UTF-8 bytes. A 150-unit target becomes "…" plus its last
// 97 units, 98 in all, so the end of the target stays visible.
std::string shown_target(const std::string& target) {
    const QString text = qstr(target);
    if (text.size() < 100) return target;
    return (QStringLiteral("…") + text.right(97)).toStdString();
}

// Button sizes are measured once, with the same 8 pt bold font that paint_card uses. buttons_in
// places buttons from these sizes for both painting and hit-testing, so what is drawn and what is
// clicked stay in step.
AppCardList::AppCardList(QWidget* parent, const Palette& palette, UiBusy* busy, AppCardTexts texts)
    : PaintedList(parent, palette[Colour::BG], busy), palette_(palette), texts_(std::move(texts)) {
    const QFontMetrics metrics(ui_font(8, true));
    for (std::size_t i = 0; i < texts_.buttons.size(); ++i)
        button_widths_[i] = metrics.horizontalAdvance(qstr(texts_.buttons[i])) + 2 * BUTTON_PAD_X;
    button_height_ = metrics.height() + 2 * BUTTON_PAD_Y;
    heading_height_ = HEADING_ABOVE + QFontMetrics(ui_font(12, true)).height() + HEADING_BELOW;
}

// tops_ holds running sums of row heights. For a heading of height h followed by two cards, it is
// {0, h, h+114, h+228}, and the last entry is content_height. running_ is padded with false or cut
// to one entry per row. Hover and press are cleared because old row numbers may now point at other
// apps.
void AppCardList::set_rows(const std::vector<AppRecord>* apps, std::vector<AppRow> rows,
                           std::vector<bool> running) {
    apps_ = apps;
    rows_ = std::move(rows);
    running_ = std::move(running);
    running_.resize(rows_.size(), false);
    tops_.assign(rows_.size() + 1, 0);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        tops_[i + 1] = tops_[i] + row_height(i);
    hover_ = {};
    pressed_ = {};
    update_scrollbar();
    viewport()->update();
}

// A card row is 96 + 2 × 9 = 114 px tall; a heading row is the height measured in the constructor.
int AppCardList::row_height(std::size_t row) const {
    return rows_[row].app_index < 0 ? heading_height_ : CARD_HEIGHT + 2 * CARD_GAP;
}

void AppCardList::set_running(std::size_t row, bool running) {
    // An unchanged state returns early, so hover, press and painting are left alone.
    if (row >= running_.size() || running_[row] == running) return;
    running_[row] = running;
    // The card's buttons move: a hover or press on them no longer points at the same button.
    if (hover_.row == static_cast<int>(row)) hover_ = {};
    if (pressed_.row == static_cast<int>(row)) pressed_ = {};
    update_row(static_cast<int>(row));
}

// bottom() is top + height − 1, so a row counts as visible if any of its pixel lines lies within 0
// to the viewport height − 1.
bool AppCardList::row_visible(std::size_t row) const {
    if (row >= rows_.size()) return false;
    const QRect rect = row_rect(row);
    return rect.bottom() >= 0 && rect.top() < viewport()->height();
}

// Every visible row that shows this app is repainted. Rows off screen are skipped; they repaint
// when they scroll in.
void AppCardList::update_app(std::size_t app_index) {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].app_index == static_cast<int>(app_index) && row_visible(row))
            update_row(static_cast<int>(row));
    }
}

// The scroll range depends on the viewport height, so it is recomputed after every resize.
void AppCardList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scrollbar();
}

// tops_ is in content coordinates; subtracting the scroll value turns it into viewport
// coordinates.
QRect AppCardList::row_rect(std::size_t row) const {
    const int top = tops_[row] - verticalScrollBar()->value();
    return {0, top, viewport()->width(), row_height(row)};
}

// The width is clamped to 0 so a viewport narrower than both margins gives an empty card instead
// of a negative width.
QRect AppCardList::card_rect(std::size_t row) const {
    const QRect rect = row_rect(row);
    return {SIDE_MARGIN, rect.top() + CARD_GAP, std::max(0, rect.width() - 2 * SIDE_MARGIN), CARD_HEIGHT};
}

std::vector<AppAction> AppCardList::card_actions(std::size_t row) const {
    if (row >= rows_.size() || rows_[row].app_index < 0) return {};
    // A Store app never counts as running, so its card never offers Stop.
    if (running_[row]) return {AppAction::Start, AppAction::Stop, AppAction::Folder, AppAction::Remove};
    return {AppAction::Start, AppAction::Folder, AppAction::Remove};
}

// Buttons are placed right to left, starting ACTION_MARGIN inside the card's right edge, but
// stored in action order, so front() is the leftmost one. With card.right() 500 and widths 50 then
// 40, the last button spans 449–488 and the first spans 395–444. Buttons are centred vertically in
// the card.
std::vector<AppCardList::Button> AppCardList::buttons_in(std::size_t row, const QRect& card) const {
    const std::vector<AppAction> actions = card_actions(row);
    std::vector<Button> buttons(actions.size(), Button{AppAction::Start, {}});
    int right = card.right() - ACTION_MARGIN;
    const int top = card.top() + (card.height() - button_height_) / 2;
    for (std::size_t i = actions.size(); i-- > 0;) {
        const int width = button_widths_[static_cast<std::size_t>(actions[i])];
        buttons[i] = {actions[i], QRect(right - width + 1, top, width, button_height_)};
        right -= width + BUTTON_GAP;
    }
    return buttons;
}

QRect AppCardList::button_rect(std::size_t row, AppAction action) const {
    if (row >= rows_.size()) return {};
    for (const Button& button : buttons_in(row, card_rect(row))) {
        if (button.action == action) return button.rect;
    }
    return {};
}

// Search excludes the final total, so the result never passes the last row. With tops
// {0,30,144,258}, y 30 finds 144 at index 2, which gives row 1.
std::size_t AppCardList::row_at(int content_y) const {
    // The last row whose top is at or above the point.
    const auto it = std::upper_bound(tops_.begin(), tops_.end() - 1, content_y);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (it - tops_.begin()) - 1));
}

// A miss gives row −1. That covers points outside the content, on a heading, or in the gap around
// a card. A point on the card but off every button gives button −1.
AppCardList::Hit AppCardList::hit_at(const QPoint& point) const {
    const int y = point.y() + verticalScrollBar()->value();
    if (y < 0 || y >= content_height() || rows_.empty()) return {};
    const std::size_t row = row_at(y);
    if (rows_[row].app_index < 0) return {};
    const QRect card = card_rect(row);
    if (!card.contains(point)) return {};
    for (const Button& button : buttons_in(row, card)) {
        if (button.rect.contains(point)) return {static_cast<int>(row), static_cast<int>(button.action)};
    }
    return {static_cast<int>(row), -1};
}

// Row −1 is ignored, so callers can pass an empty hover or press. The dirty area reaches 2 px past
// the row on each side.
void AppCardList::update_row(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
    viewport()->update(row_rect(static_cast<std::size_t>(row)).adjusted(-2, -2, 2, 2));
}

// Only rows meeting the dirty rectangle are painted: the loop starts at the row under its top and
// stops once a row's top passes its bottom.
void AppCardList::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), qcolor(palette_[Colour::BG]));
    if (apps_ == nullptr || rows_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int scroll = verticalScrollBar()->value();
    const int top = scroll + event->rect().top();
    const int bottom = scroll + event->rect().bottom();
    for (std::size_t row = row_at(std::max(0, top)); row < rows_.size() && tops_[row] <= bottom; ++row) {
        if (rows_[row].app_index < 0) {
            paint_heading(painter, row, row_rect(row));
        } else {
            paint_card(painter, row, card_rect(row));
        }
    }
}

void AppCardList::paint_heading(QPainter& painter, std::size_t row, const QRect& rect) {
    painter.setFont(ui_font(12, true));
    painter.setPen(qcolor(palette_[Colour::TEXT]));
    const QRect text(rect.left() + HEADING_LEFT, rect.top() + HEADING_ABOVE, rect.width() - HEADING_LEFT,
                     rect.height() - HEADING_ABOVE - HEADING_BELOW);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, qstr(rows_[row].heading));
}

void AppCardList::paint_card(QPainter& painter, std::size_t row, const QRect& rect) {
    const AppRecord& app = (*apps_)[static_cast<std::size_t>(rows_[row].app_index)];
    const bool running = running_[row];

    // A plain panel without hover look, the accent strip on its left edge.
    const qreal radius =
        std::min<qreal>(palette_.corner_radius(), std::min(rect.width(), rect.height()) / 2.0);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect), radius, radius);
    painter.fillPath(frame, qcolor(palette_[Colour::PANEL]));
    // The clip is saved and restored so the strip follows the rounded left corners while later
    // drawing stays unclipped.
    painter.save();
    painter.setClipPath(frame);
    painter.fillRect(QRect(rect.left(), rect.top(), STRIP_WIDTH, rect.height()),
                     qcolor(palette_[Colour::ACCENT]));
    painter.restore();

    // Icon box: the icon once it is there, the puzzle glyph until then.
    const QRect box(rect.left() + STRIP_WIDTH + ICON_LEFT, rect.top() + 10, ICON_BOX, ICON_BOX);
    painter.fillRect(box, qcolor(ICON_BACKGROUND));
    // With no icon source, or a null pixmap, the placeholder glyph is drawn. A real icon is
    // centred in the box without scaling.
    const QPixmap* icon =
        icon_source_ ? icon_source_(static_cast<std::size_t>(rows_[row].app_index)) : nullptr;
    if (icon != nullptr && !icon->isNull()) {
        painter.drawPixmap(box.left() + (box.width() - icon->width()) / 2,
                           box.top() + (box.height() - icon->height()) / 2, *icon);
    } else {
        QFont emoji = ui_font(25);
        emoji.setFamilies({QStringLiteral("Segoe UI Emoji"), QStringLiteral("Noto Color Emoji")});
        painter.setFont(emoji);
        painter.setPen(qcolor(palette_[Colour::ACCENT]));
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("🧩"));
    }

    // Buttons: Start (primary), Stop (danger; only while running), Folder, Remove.
    const std::vector<Button> buttons = buttons_in(row, rect);
    painter.setFont(ui_font(8, true));
    for (const Button& button : buttons) {
        const int action = static_cast<int>(button.action);
        const bool start = button.action == AppAction::Start;
        // The pressed look shows only while the pointer is still over the pressed button, so
        // dragging off makes the button look released.
        const bool pressed =
            pressed_.row == static_cast<int>(row) && pressed_.button == action && hover_ == pressed_;
        std::string_view background = palette_[Colour::PANEL_2];
        if (start) background = palette_[Colour::ACCENT];
        if (button.action == AppAction::Stop) background = DANGER_BUTTON;
        if (pressed) background = start ? std::string_view(palette_[Colour::ACCENT_HOVER]) : BUTTON_PRESSED;
        painter.fillRect(button.rect, qcolor(background));
        painter.setPen(pressed ? QColor(Qt::white) : qcolor(palette_[Colour::TEXT]));
        painter.drawText(button.rect, Qt::AlignCenter,
                         qstr(texts_.buttons[static_cast<std::size_t>(action)]));
    }

    // Body: name and running label, category and source, target.
    const int body_left = box.right() + 1 + BODY_MARGIN_X;
    // A card row always offers at least Start, Folder and Remove, so buttons is never empty here.
    // The body fills the space between the icon box and the leftmost button; if nothing is left,
    // the texts are not drawn.
    const int body_right = buttons.front().rect.left() - BODY_MARGIN_X;
    if (body_right <= body_left) return;
    const QFont small_bold = ui_font(8, true);
    const QFontMetrics small_metrics(small_bold);
    const QString status = qstr(running ? texts_.running : texts_.ready);
    const int status_width = small_metrics.horizontalAdvance(status);
    const QFont name_font = ui_font(12, true);
    const QFontMetrics name_metrics(name_font);
    int y = rect.top() + BODY_MARGIN_Y;
    // The name leaves room for the status label plus a 12 px gap before the right edge of the
    // body.
    const QRect name_rect(body_left, y, std::max(0, body_right - body_left - status_width - 12),
                          name_metrics.height());
    painter.setFont(name_font);
    painter.setPen(qcolor(palette_[Colour::TEXT]));
    const std::string name = app.name.empty() ? texts_.unnamed : app.name;
    painter.drawText(name_rect, Qt::AlignLeft | Qt::AlignVCenter,
                     name_metrics.elidedText(qstr(name), Qt::ElideRight, name_rect.width()));
    painter.setFont(small_bold);
    painter.setPen(qcolor(running ? palette_[Colour::GREEN] : palette_[Colour::MUTED]));
    painter.drawText(QRect(body_right - status_width, y, status_width, name_metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, status);
    y += name_metrics.height() + 5;

    const std::string line = category_line(app, texts_);
    painter.setPen(qcolor(palette_[Colour::ACCENT]));
    painter.drawText(QRect(body_left, y, body_right - body_left, small_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     small_metrics.elidedText(qstr(line), Qt::ElideRight, body_right - body_left));
    y += small_metrics.height() + 3;

    const QFont target_font = mono_font(8);
    const QFontMetrics target_metrics(target_font);
    painter.setFont(target_font);
    painter.setPen(qcolor(palette_[Colour::MUTED]));
    // The target is cut to its tail first by shown_target, then elided on the left, so the file
    // name at its end stays readable.
    painter.drawText(
        QRect(body_left, y, body_right - body_left, target_metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        target_metrics.elidedText(qstr(shown_target(app.target())), Qt::ElideLeft, body_right - body_left));
}

// Scrolling moves the content under a pointer that stays still, so the hover is recomputed and the
// whole viewport repainted.
void AppCardList::pointer_moved_by_scroll(const QPoint& at) {
    const Hit hit = hit_at(at);
    if (!(hit == hover_)) {
        hover_ = hit;
        viewport()->update();
    }
}

// Only the rows that lose and gain the hover are repainted. The hand cursor marks points over a
// button.
void AppCardList::mouseMoveEvent(QMouseEvent* event) {
    const Hit hit = hit_at(event->position().toPoint());
    if (hit == hover_) return;
    update_row(hover_.row);
    hover_ = hit;
    update_row(hover_.row);
    viewport()->setCursor(hit.button >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// A press counts only on a button; a press anywhere else clears pressed_.
void AppCardList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    hover_ = hit_at(event->position().toPoint());
    pressed_ = hover_.button >= 0 ? hover_ : Hit{};
    update_row(pressed_.row);
}

// The action fires only when the release lands on the same row and button as the press. The
// handler receives the app's index, not the row.
void AppCardList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Hit pressed = pressed_;
    pressed_ = {};
    update_row(pressed.row);
    if (pressed.button < 0 || !(hit_at(event->position().toPoint()) == pressed)) return;
    if (on_action_ && static_cast<std::size_t>(pressed.row) < rows_.size()) {
        const int index = rows_[static_cast<std::size_t>(pressed.row)].app_index;
        if (index >= 0) on_action_(static_cast<std::size_t>(index), static_cast<AppAction>(pressed.button));
    }
}

// Leaving the widget repaints and clears the hovered row; pressed_ stays until the release.
void AppCardList::leaveEvent(QEvent* event) {
    QAbstractScrollArea::leaveEvent(event);
    update_row(hover_.row);
    hover_ = {};
}

}  // namespace vopa::apps
