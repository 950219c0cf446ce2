// The entry rows of the history page, painted in one widget: the rows' texts are made once when the
// page is built and only the rows in sight are drawn, so opening the page costs the same for ten
// entries as for the most the history keeps.
#pragma once

#include <string>
#include <vector>

#include "hub/foundation/palette.h"
#include "hub/shell/painted_list.h"

namespace vopa {
class UiBusy;
}

namespace vopa::sessions {

class HistoryList : public PaintedList {
  public:
    struct Row {
        std::string title;   // the entry's title ("Unbekannt" when it has none)
        std::string detail;  // launcher, duration and when, joined by "  •  "
    };
    static constexpr int SIDE_MARGIN = 8;
    static constexpr int ROW_GAP = 4;  // above and below each row

    HistoryList(QWidget* parent, const Palette& palette, UiBusy* busy, std::vector<Row> rows);

    std::size_t row_count() const { return rows_.size(); }
    const Row& row(std::size_t index) const { return rows_[index]; }
    // Where a row is, relative to the viewport.
    QRect row_rect(std::size_t index) const;
    int row_height() const { return box_height_ + 2 * ROW_GAP; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void pointer_moved_by_scroll(const QPoint& at) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    int content_height() const override { return static_cast<int>(rows_.size()) * row_height(); }
    int scroll_step() const override { return row_height(); }

  private:
    int row_at(const QPoint& point) const;
    void update_row(int index);

    const Palette& palette_;
    std::vector<Row> rows_;
    int box_height_ = 0;
    int hover_ = -1;
};

}  // namespace vopa::sessions
