/*
 * Helpers for board game windows: game fonts, cell sizes and styles, the right-click cell button,
 * and BoardGameWindow's layout steps. lay_out_top makes the window's column with a heading and an
 * info line, add_grid adds a centred grid below it, and set_up_cell names, sizes, places and wires
 * each cell. Call them in that order, since the grid goes into the column and cells go into the
 * grid.
 */
#include "hub/minigames/ui/board_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

namespace {
// Room around the text inside a cell.
constexpr int CELL_PADDING = 10;
}  // namespace

// Converts from UTF-8 using the view's length, so the text needs no closing NUL.
QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An empty family falls back to FONT_UI.
QFont game_font(int points, bool bold, std::string_view family) {
    QFont font(qtext(family.empty() ? FONT_UI : family), points);
    font.setBold(bold);
    return font;
}

// For example, 2 chars at a 9 px advance and 1 line at 18 px spacing give 28 by 28.
QSize cell_size(const QFont& font, int chars, int lines) {
    const QFontMetrics metrics(font);
    return {chars * metrics.horizontalAdvance(QLatin1Char('0')) + CELL_PADDING,
            lines * metrics.lineSpacing() + CELL_PADDING};
}

QString cell_style(std::string_view background, std::string_view text_colour,
                   std::string_view pressed_background, std::string_view pressed_text) {
    return styles::flat_button(background, text_colour, pressed_background, pressed_text, "0px") +
           QStringLiteral("QPushButton:disabled{background:%1;color:%2;}")
               .arg(qtext(background), qtext(text_colour));
}

void CellButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && on_right_click) {
        event->accept();
        on_right_click();
        return;
    }
    QPushButton::mousePressEvent(event);
}

QVBoxLayout* BoardGameWindow::lay_out_top(const Top& top) {
    // The column is made with the window as parent, which installs it as the window's layout.
    // line_ is kept so later status text can be shown there.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, top.above, 20, 20);
    column->setSpacing(0);
    column->addWidget(heading(translated(top.heading), top.heading_points));
    column->addSpacing(top.below_heading);
    line_ = info_line(top.line, Tone::muted, top.line_points);
    line_->setObjectName("game_line");
    column->addWidget(line_);
    column->addSpacing(top.below_line);
    return column;
}

QGridLayout* BoardGameWindow::add_grid(QVBoxLayout* column, int margin) {
    auto* grid = new QGridLayout;
    // Spacing is twice the margin: margin 3 gives 6 px between cells.
    grid->setSpacing(2 * margin);
    column->addLayout(grid);
    column->setAlignment(grid, Qt::AlignHCenter);
    return grid;
}

void BoardGameWindow::set_up_cell(QPushButton* button, QGridLayout* grid, int index, int columns,
                                  const char* prefix, const QFont& font, QSize size,
                                  std::function<void()> on_click) {
    // Names each cell prefix_index, for example "cell_12".
    button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(index));
    button->setFont(font);
    button->setFixedSize(size);
    button->setCursor(Qt::PointingHandCursor);
    // on_click is moved into the slot, and the clicked flag is dropped.
    QObject::connect(button, &QPushButton::clicked, this, [on_click = std::move(on_click)] { on_click(); });
    // Cells fill rows left to right: index 7 with 3 columns goes to row 2, column 1.
    grid->addWidget(button, index / columns, index % columns);
}

}  // namespace vopa::minigames
