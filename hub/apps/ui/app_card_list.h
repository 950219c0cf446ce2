// The scrolling list of the apps page: category headings and app cards, painted rather than built
// from widgets so that a thousand apps filter and scroll smoothly. Only the visible rows are drawn and
// the buttons a card paints are hit-tested.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QPixmap>

#include "hub/apps/app_record.h"
#include "hub/foundation/palette.h"
#include "hub/shell/painted_list.h"

namespace vopa {
class UiBusy;
}

namespace vopa::apps {

enum class AppAction { Start, Stop, Folder, Remove };

// The words a card paints, in the interface language of the page build.
struct AppCardTexts {
    std::array<std::string, 4> buttons;  // in AppAction order
    std::string running;
    std::string ready;
    std::string unnamed;  // a record without a name or source label
    // The category names in CATEGORIES order.
    std::vector<std::string> categories;
};
AppCardTexts app_card_texts();

// The texts one card paints (name, running mark, "category  •  source"), for tests and the guard of
// the interface language.
std::vector<std::string> card_texts(const AppRecord& app, bool running, const AppCardTexts& texts);

// One row: a heading (app_index < 0) or the card of one app of the library.
struct AppRow {
    std::string heading;
    int app_index = -1;
};

// The target as a card shows it: whole below 100 characters, else "…" and its last 97.
std::string shown_target(const std::string& target);

class AppCardList : public PaintedList {
  public:
    static constexpr int CARD_HEIGHT = 96;  // the icon box (76) with 10 px above and below
    static constexpr int CARD_GAP = 9;      // above and below each card
    static constexpr int ICON_BOX = 76;

    using ActionHandler = std::function<void(std::size_t app_index, AppAction action)>;
    using IconSource = std::function<const QPixmap*(std::size_t app_index)>;

    AppCardList(QWidget* parent, const Palette& palette, UiBusy* busy, AppCardTexts texts = app_card_texts());

    // The rows to show; `apps` must outlive the list or the next call. `running` holds one state per row.
    void set_rows(const std::vector<AppRecord>* apps, std::vector<AppRow> rows, std::vector<bool> running);
    std::size_t row_count() const { return rows_.size(); }
    const AppRow& row(std::size_t index) const { return rows_[index]; }
    bool running(std::size_t row) const { return running_[row]; }
    // What the row paints: a heading's text, or a card's texts (see card_texts).
    std::vector<std::string> row_texts(std::size_t row) const;
    // Changes the running mark of one card (and with it whether it offers Stop).
    void set_running(std::size_t row, bool running);
    void set_on_action(ActionHandler handler) { on_action_ = std::move(handler); }
    void set_icon_source(IconSource source) { icon_source_ = std::move(source); }
    // Redraws the card of this app if it is on screen.
    void update_app(std::size_t app_index);

    // What a card offers, in button order: Start, Stop only while the app runs, Folder, Remove.
    std::vector<AppAction> card_actions(std::size_t row) const;
    // Where a card's painted button is, relative to the viewport; empty when the card shows none.
    QRect button_rect(std::size_t row, AppAction action) const;
    // Whether the row's card lies (partly) in the visible area.
    bool row_visible(std::size_t row) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void pointer_moved_by_scroll(const QPoint& at) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    int content_height() const override { return tops_.empty() ? 0 : tops_.back(); }
    int scroll_step() const override { return (CARD_HEIGHT + 2 * CARD_GAP) / 3; }

  private:
    struct Hit {
        int row = -1;
        int button = -1;  // an AppAction
        bool operator==(const Hit&) const = default;
    };
    struct Button {
        AppAction action;
        QRect rect;
    };
    int row_height(std::size_t row) const;
    QRect row_rect(std::size_t row) const;   // viewport coordinates, the whole row
    QRect card_rect(std::size_t row) const;  // the card inside its row
    // The buttons painted on the card of `row` at `card`, right-aligned.
    std::vector<Button> buttons_in(std::size_t row, const QRect& card) const;
    std::size_t row_at(int content_y) const;
    Hit hit_at(const QPoint& point) const;
    void paint_heading(QPainter& painter, std::size_t row, const QRect& rect);
    void paint_card(QPainter& painter, std::size_t row, const QRect& rect);
    void update_row(int row);

    const Palette& palette_;
    AppCardTexts texts_;
    std::array<int, 4> button_widths_{};
    int button_height_ = 0;
    int heading_height_ = 0;
    const std::vector<AppRecord>* apps_ = nullptr;
    std::vector<AppRow> rows_;
    std::vector<int> tops_;  // content y of each row, then the total height
    std::vector<bool> running_;
    IconSource icon_source_;
    ActionHandler on_action_;
    Hit hover_;
    Hit pressed_;
};

}  // namespace vopa::apps
