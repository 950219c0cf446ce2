// The painted entry rows of the history page.
#include "hub/sessions/ui/history_list.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"

namespace vopa::sessions {

namespace {

constexpr int PAD_X = 12;
constexpr int PAD_Y = 10;

}  // namespace

HistoryList::HistoryList(QWidget* parent, const Palette& palette, UiBusy* busy, std::vector<Row> rows)
    : PaintedList(parent, palette[Colour::BG], busy), palette_(palette), rows_(std::move(rows)) {
    // As high as a row of a bold title with its margins, as the rows built from labels were.
    box_height_ = QFontMetrics(ui_font(10, true)).height() + 2 * PAD_Y;
    update_scrollbar();
}

QRect HistoryList::row_rect(std::size_t index) const {
    const int top = static_cast<int>(index) * row_height() + ROW_GAP - verticalScrollBar()->value();
    return {SIDE_MARGIN, top, std::max(0, viewport()->width() - 2 * SIDE_MARGIN), box_height_};
}

void HistoryList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scrollbar();
}

int HistoryList::row_at(const QPoint& point) const {
    const int y = point.y() + verticalScrollBar()->value();
    if (y < 0) return -1;
    const int index = y / row_height();
    if (index >= static_cast<int>(rows_.size())) return -1;
    return row_rect(static_cast<std::size_t>(index)).contains(point) ? index : -1;
}

void HistoryList::update_row(int index) {
    if (index >= 0) viewport()->update(row_rect(static_cast<std::size_t>(index)).adjusted(-2, -2, 2, 2));
}

void HistoryList::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), qcolor(palette_[Colour::BG]));
    if (rows_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int scroll = verticalScrollBar()->value();
    const int first = std::max(0, (scroll + event->rect().top()) / row_height());
    const int last =
        std::min(static_cast<int>(rows_.size()) - 1, (scroll + event->rect().bottom()) / row_height());
    const QFont title_font = ui_font(10, true);
    const QFont detail_font = ui_font(8);
    const QFontMetrics title_metrics(title_font);
    const QFontMetrics detail_metrics(detail_font);
    for (int index = first; index <= last; ++index) {
        const Row& row = rows_[static_cast<std::size_t>(index)];
        const QRect rect = row_rect(static_cast<std::size_t>(index));
        // The theme's outlined card: no visible outline, corners at the theme's radius, the accent
        // bar while hovered.
        const qreal radius = std::min<qreal>(palette_.corner_radius(), rect.height() / 2.0);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(rect), radius, radius);
        painter.fillPath(frame, qcolor(palette_[Colour::PANEL]));
        if (index == hover_)
            painter.fillRect(QRect(rect.left() + 1, rect.top() + 7, 3, rect.height() - 14),
                             qcolor(palette_[Colour::ACCENT]));
        const QRect inner = rect.adjusted(PAD_X, 0, -PAD_X, 0);
        // The detail keeps its whole width (with room for glyphs a fallback font draws wider than
        // measured) up to half the row; a long title gives way.
        QString detail = qstr(row.detail);
        const int wanted = detail_metrics.horizontalAdvance(detail) + 8;
        const int detail_width = std::min(wanted, inner.width() / 2);
        if (wanted > detail_width) detail = detail_metrics.elidedText(detail, Qt::ElideLeft, detail_width);
        painter.setFont(detail_font);
        painter.setPen(qcolor(palette_[Colour::MUTED]));
        painter.drawText(QRect(inner.right() - detail_width + 1, inner.top(), detail_width, inner.height()),
                         Qt::AlignRight | Qt::AlignVCenter, detail);
        const int title_width = std::max(0, inner.width() - detail_width - PAD_X);
        painter.setFont(title_font);
        painter.setPen(qcolor(palette_[Colour::TEXT]));
        painter.drawText(QRect(inner.left(), inner.top(), title_width, inner.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         title_metrics.elidedText(qstr(row.title), Qt::ElideRight, title_width));
    }
}

void HistoryList::pointer_moved_by_scroll(const QPoint& at) {
    const int hit = row_at(at);
    if (hit != hover_) {
        hover_ = hit;
        viewport()->update();
    }
}

void HistoryList::mouseMoveEvent(QMouseEvent* event) {
    const int hit = row_at(event->position().toPoint());
    if (hit == hover_) return;
    update_row(hover_);
    hover_ = hit;
    update_row(hover_);
}

void HistoryList::leaveEvent(QEvent* event) {
    QAbstractScrollArea::leaveEvent(event);
    update_row(hover_);
    hover_ = -1;
}

}  // namespace vopa::sessions
