// The scrolling list of game cards, painted rather than built from widgets so that thousands of games
// scroll and filter smoothly: only the visible cards are drawn, and the card buttons are hit-tested.
#pragma once

#include "hub/games/ui/game_view.h"

namespace vopa::games {

class GameCardList : public GameView {
  public:
    static constexpr int CARD_HEIGHT = 106;  // the cover box (86) with 10 px above and below
    static constexpr int CARD_GAP = 9;       // above and below each card
    static constexpr int ROW_HEIGHT = CARD_HEIGHT + 2 * CARD_GAP;

    GameCardList(QWidget* parent, const Palette& palette, UiBusy* busy, CardTexts texts)
        : GameView(parent, palette, busy, std::move(texts)) {}

    QRect card_rect(std::size_t card) const override;

  protected:
    int row_height() const override { return ROW_HEIGHT; }
    // The card's action row on its right, right-aligned, only the actions the card offers.
    std::vector<Button> buttons_in(std::size_t card, const QRect& rect) const override;
    void paint_card(QPainter& painter, std::size_t card, const QRect& rect) override;
};

}  // namespace vopa::games
