// What the painted game views (the card list and the cover grid) share: the shown games with their
// running marks, selection and keyboard, hover and pressed buttons, double-click to play, the context
// menu of a game's actions, and scrolling. A view paints only the cards in sight and hit-tests the
// buttons it paints, so thousands of games stay smooth; the subclasses only lay out and paint a card.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QPixmap>

#include "hub/foundation/palette.h"
#include "hub/games/game.h"
#include "hub/shell/painted_list.h"

class QMenu;

namespace vopa {
class UiBusy;
}

namespace vopa::games {

enum class CardAction { Play, Stop, Update, Folder, Exe };

// The texts the cards draw, in the interface language.
struct CardTexts {
    std::array<std::string, 5> buttons;
    std::string running;
    std::string ready;
    std::string manual_launcher;   // shown for the stored launcher name "Manuell"
    std::string launcher_with_id;  // "%1  •  ID %2"

    static CardTexts translated();
    // The launcher as a card names it.
    std::string launcher(const std::string& stored) const;
};

class GameView : public PaintedList {
  public:
    using ActionHandler = std::function<void(std::size_t game_index, CardAction action)>;
    // Asked for a card's cover each time the card is drawn; null draws the placeholder.
    using CoverSource = std::function<const QPixmap*(std::size_t game_index)>;
    // Asked for a card's play line (time played, last played) each time the card is drawn.
    using PlayLineSource = std::function<std::string(std::size_t game_index)>;
    // Whether Update can do something for a game; without a source every card offers it.
    using UpdateSource = std::function<bool(std::size_t game_index)>;

    GameView(QWidget* parent, const Palette& palette, UiBusy* busy, CardTexts texts);

    // The cards to show: positions in `games` and each card's running state. `games` must outlive
    // the view or the next call.
    void set_cards(const std::vector<Game>* games, std::vector<std::size_t> shown, std::vector<bool> running);
    std::size_t card_count() const { return shown_.size(); }
    const CardTexts& texts() const { return texts_; }
    std::size_t game_index(std::size_t card) const { return shown_[card]; }
    bool running(std::size_t card) const { return running_[card]; }
    // Changes the running mark of one card (and with it whether it offers Stop).
    void set_running(std::size_t card, bool running);
    void set_on_action(ActionHandler handler) { on_action_ = std::move(handler); }
    void set_cover_source(CoverSource source) { cover_source_ = std::move(source); }
    void set_play_line_source(PlayLineSource source) { play_line_source_ = std::move(source); }
    void set_update_source(UpdateSource source) { update_source_ = std::move(source); }
    // Redraws the cards of this game if they are on screen.
    void update_game(std::size_t game_index);

    // What a card offers, in button order: Play, Stop only while the game runs, Update only where
    // something can update it, Folder and EXE. The context menu lists the same.
    std::vector<CardAction> card_actions(std::size_t card) const;

    // The card the keyboard or a click selected (-1: none). The arrow keys, PageUp/PageDown, Home
    // and End move it and keep it in view; Enter plays its game, the menu key opens its actions.
    int selected_card() const { return selected_; }
    void select_card(int card);

    // Where a card's painted button is, relative to the viewport; empty when the card shows none.
    QRect button_rect(std::size_t card, CardAction action) const;
    // Where a card is, relative to the viewport.
    virtual QRect card_rect(std::size_t card) const = 0;
    // The card under a viewport point, or -1.
    int card_at(const QPoint& point) const;
    // The actions menu of a card, opened at a global position (object name "game_menu").
    QMenu* open_menu(std::size_t card, const QPoint& global);

  protected:
    // Metrics both views share.
    static constexpr int SIDE_MARGIN = 8;  // card or tile to the view's edge
    static constexpr int BUTTON_GAP = 4;
    static constexpr std::string_view COVER_BACKGROUND = "#0b0c12";

    struct Button {
        CardAction action;
        QRect rect;
    };
    // Cards per row, and the height of one row with its gaps.
    virtual int columns() const { return 1; }
    virtual int row_height() const = 0;
    // The buttons painted on a card at `rect`.
    virtual std::vector<Button> buttons_in(std::size_t card, const QRect& rect) const = 0;
    virtual void paint_card(QPainter& painter, std::size_t card, const QRect& rect) = 0;
    // The content height changed with the viewport's width (the grid's columns).
    virtual void layout_changed() {}

    // Painting helpers for the subclasses. The colour-emoji font of the placeholder glyph.
    static QFont glyph_font(double points);
    bool hovered(std::size_t card) const { return hover_.card == static_cast<int>(card); }
    bool pressed(std::size_t card, CardAction action) const;
    int button_width(CardAction action) const { return button_widths_[static_cast<std::size_t>(action)]; }
    int button_height() const { return button_height_; }
    const Game& game_of(std::size_t card) const { return (*games_)[shown_[card]]; }
    const QPixmap* cover_of(std::size_t card) const;
    std::string play_line_of(std::size_t card) const;
    // The card's frame: the theme's outlined card, in the list with its accent strip.
    void paint_frame(QPainter& painter, const QRect& rect, bool strip);
    // Over the painted card: the hover bar and the focus outline of the selection.
    void paint_marks(QPainter& painter, std::size_t card, const QRect& rect);
    qreal radius_for(const QRect& rect) const;
    void paint_buttons(QPainter& painter, std::size_t card, const std::vector<Button>& buttons);

    const Palette& palette_;
    const CardTexts texts_;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void pointer_moved_by_scroll(const QPoint& at) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    int scroll_step() const override { return row_height() / 3; }
    void update_card(int card);

  private:
    struct Hit {
        int card = -1;
        int button = -1;  // a CardAction, -1 off the buttons
        bool operator==(const Hit&) const = default;
    };
    Hit hit_at(const QPoint& point) const;
    int content_height() const override;
    void act(std::size_t card, CardAction action);

    std::array<int, 5> button_widths_{};
    int button_height_ = 0;
    const std::vector<Game>* games_ = nullptr;
    std::vector<std::size_t> shown_;
    std::vector<bool> running_;
    CoverSource cover_source_;
    PlayLineSource play_line_source_;
    UpdateSource update_source_;
    ActionHandler on_action_;
    Hit hover_;
    Hit pressed_;
    int selected_ = -1;
};

}  // namespace vopa::games
