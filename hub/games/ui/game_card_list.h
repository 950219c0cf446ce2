// The scrolling list of game cards, painted rather than built from widgets so that thousands of games
// scroll and filter smoothly: only the visible cards are drawn, and the card buttons are hit-tested.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QPixmap>

#include "hub/foundation/palette.h"
#include "hub/games/game.h"

namespace vopa {
class UiBusy;
}

namespace vopa::games {

enum class CardAction { Play, Stop, Update, Folder, Exe };

struct CardTexts {
    std::array<std::string, 5> buttons = {"Spielen", "Stop", "Update", "Ordner", "EXE"};
    std::string running = "● LÄUFT";
    std::string ready = "● BEREIT";
};

class GameCardList : public QAbstractScrollArea {
  public:
    static constexpr int CARD_HEIGHT = 106;  // the cover box (86) with 10 px above and below
    static constexpr int CARD_GAP = 9;       // above and below each card
    static constexpr int ROW_HEIGHT = CARD_HEIGHT + 2 * CARD_GAP;

    using ActionHandler = std::function<void(std::size_t game_index, CardAction action)>;

    GameCardList(QWidget* parent, const Palette& palette, UiBusy* busy, CardTexts texts);

    // The cards to show: positions in `games` and each card's running state. `games` must outlive
    // the list or the next call.
    void set_cards(const std::vector<Game>* games, std::vector<std::size_t> shown, std::vector<bool> running);
    std::size_t card_count() const { return shown_.size(); }
    const CardTexts& texts() const { return texts_; }
    std::size_t game_index(std::size_t card) const { return shown_[card]; }
    bool running(std::size_t card) const { return running_[card]; }
    // Changes the running label and Stop button of one card.
    void set_running(std::size_t card, bool running);
    void set_on_action(ActionHandler handler) { on_action_ = std::move(handler); }
    // Asked for a card's cover each time the card is drawn; null draws the placeholder glyph.
    using CoverSource = std::function<const QPixmap*(std::size_t game_index)>;
    void set_cover_source(CoverSource source) { cover_source_ = std::move(source); }
    // Asked for a card's play line (time played, last played) each time the card is drawn.
    using PlayLineSource = std::function<std::string(std::size_t game_index)>;
    void set_play_line_source(PlayLineSource source) { play_line_source_ = std::move(source); }
    // Redraws the cards of this game if they are on screen.
    void update_game(std::size_t game_index);

    // Fraction (0..1) of the content height above the visible area.
    double position() const;
    // Once the event loop is idle, scrolls so that `fraction` lies above the visible area.
    void restore(double fraction);

    // The card the keyboard selected (-1: none). Arrow keys, PageUp/PageDown, Home and End move it and
    // keep it in view; Enter plays its game.
    int selected_card() const { return selected_; }
    void select_card(int card);

    // Where a card's button is, relative to the viewport (for tests and the hover cursor).
    QRect button_rect(std::size_t card, CardAction action) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    struct Hit {
        int card = -1;
        int button = -1;
        bool operator==(const Hit&) const = default;
    };
    QRect card_rect(std::size_t card) const;  // viewport coordinates
    std::array<QRect, 5> button_rects(const QRect& card) const;
    Hit hit_at(const QPoint& point) const;
    void paint_card(QPainter& painter, std::size_t card, const QRect& rect);
    void update_scrollbar();
    void update_card(int card);

    const Palette& palette_;
    UiBusy* busy_;
    CardTexts texts_;
    std::array<int, 5> button_widths_{};
    int button_height_ = 0;
    const std::vector<Game>* games_ = nullptr;
    std::vector<std::size_t> shown_;
    std::vector<bool> running_;
    CoverSource cover_source_;
    PlayLineSource play_line_source_;
    ActionHandler on_action_;
    Hit hover_;
    Hit pressed_;
    int selected_ = -1;
};

}  // namespace vopa::games
