/*
 * Builds the parts the board games lay out: a game font, cell sizes measured in the font's
 * characters and lines, a flat style that keeps its colours when disabled, and CellButton, which
 * sends right clicks to its own callback.
 */
#include "hub/minigames/ui/board_cells.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "hub/foundation/palette.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

namespace {
QString qstr(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
// Room around the text inside a cell.
constexpr int CELL_PADDING = 10;
}  // namespace

QFont game_font(int points, bool bold, std::string_view family) {
    QFont font(qstr(family.empty() ? FONT_UI : family), points);
    font.setBold(bold);
    return font;
}

// Width counts advances of '0' and height counts line spacings, each plus 10. For example, 3 chars
// at an 8 px advance and 1 line at 16 px spacing give 34 by 26.
QSize cell_size(const QFont& font, int chars, int lines) {
    const QFontMetrics metrics(font);
    return {chars * metrics.horizontalAdvance(QLatin1Char('0')) + CELL_PADDING,
            lines * metrics.lineSpacing() + CELL_PADDING};
}

QString cell_style(std::string_view background, std::string_view text_colour, std::string_view pressed_background,
                   std::string_view pressed_text) {
    // The disabled rule repeats the normal colours, so opened, disabled cells do not turn grey.
    return styles::flat_button(background, text_colour, pressed_background, pressed_text, "0px") +
           QStringLiteral("QPushButton:disabled{background:%1;color:%2;}").arg(qstr(background), qstr(text_colour));
}

void CellButton::mousePressEvent(QMouseEvent* event) {
    // A right click with a callback is accepted and never reaches the base button. Without a
    // callback it behaves as a normal press.
    if (event->button() == Qt::RightButton && on_right_click) {
        event->accept();
        on_right_click();
        return;
    }
    QPushButton::mousePressEvent(event);
}

}  // namespace vopa::minigames
