// Widgets both web pages are made of: section headings, wrapped lines, the two button looks and the
// full-width rows of kept entries.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QLabel>
#include <QPixmap>

#include "hub/foundation/palette.h"

class QFrame;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vopa {
class GameHub;
}

namespace vopa::web::parts {

// A section heading (15 bold) with `above` pixels over it and 8 under it, added to `column`.
QLabel* heading(QVBoxLayout* column, const Palette& palette, const std::string& text, int above);
// A label in `colour`, word-wrapped to `wrap_px` when that is not 0.
QLabel* label(QWidget* parent, std::string_view colour, const std::string& text, double points,
              bool bold = false, int wrap_px = 0);
// "Starten"/"Öffnen"-style buttons: primary on ACCENT with white text, secondary on PANEL_2.
QPushButton* primary_button(QWidget* parent, const Palette& palette, const std::string& text,
                            std::string_view padding, std::function<void()> command);
QPushButton* secondary_button(QWidget* parent, const Palette& palette, const std::string& text,
                              std::string_view text_colour, std::string_view padding,
                              std::function<void()> command);
// An outlined PANEL card.
QFrame* card(QWidget* parent, const Palette& palette, const char* object_name);

// The picture area of a card: a placeholder text until a picture arrives, then the picture scaled to
// cover the whole area with its aspect ratio kept (what overflows is cut off evenly on both sides), so
// no picture sits small in a large empty box. Follows the area's size.
class CoverPicture : public QLabel {
  public:
    CoverPicture(const QString& placeholder, QWidget* parent);
    void show_picture(const QPixmap& picture);
    bool has_picture() const { return !picture_.isNull(); }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fill();
    QPixmap picture_;
};

// A full-width row of a kept entry: name (and an optional detail line under it) on the left, the
// "Öffnen" button and, when `on_remove` is set, "Entfernen" left of it on the right.
QFrame* entry_row(QWidget* parent, GameHub& hub, const std::string& name, const std::string& detail,
                  std::function<void()> on_open, std::function<void()> on_remove);

}  // namespace vopa::web::parts
