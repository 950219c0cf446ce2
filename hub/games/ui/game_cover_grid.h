// The games as a grid of cover tiles, beside the card list: one painted widget that draws only the
// tiles in sight (no widget per game), with the list's selection, keyboard, double-click, context
// menu and running marks. A tile shows the cover (or a placeholder with the title), the title, the
// play line and the buttons Play and, while the game runs, Stop; the other actions are in the menu.
#pragma once

#include "hub/games/ui/game_view.h"

namespace vopa::games {

class GameCoverGrid : public GameView {
  public:
    static constexpr int MIN_TILE_WIDTH = 200;
    static constexpr int TILE_GAP = 14;

    GameCoverGrid(QWidget* parent, const Palette& palette, UiBusy* busy, CardTexts texts);

    QRect card_rect(std::size_t card) const override;
    // Tiles per row at the view's width.
    int columns() const override { return columns_; }

  protected:
    int row_height() const override { return tile_height_ + TILE_GAP; }
    std::vector<Button> buttons_in(std::size_t card, const QRect& rect) const override;
    void paint_card(QPainter& painter, std::size_t card, const QRect& rect) override;
    void layout_changed() override;

  private:
    int cover_height() const;

    int columns_ = 1;
    int tile_width_ = MIN_TILE_WIDTH;
    int tile_height_ = 0;
};

}  // namespace vopa::games
