// Widgets both web pages are made of.
#include "hub/web/ui/page_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/shell/wrapped_label.h"
#include "hub/theme/live_theme.h"
#include "hub/web/web_texts.h"

namespace vopa::web::parts {

CoverPicture::CoverPicture(const QString& placeholder, QWidget* parent) : QLabel(placeholder, parent) {
    setAlignment(Qt::AlignCenter);
    // The area's size comes from the card, never from the picture in it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(1, 1);
}

void CoverPicture::show_picture(const QPixmap& picture) {
    picture_ = picture;
    // The has_cover property records whether a picture is held.
    setProperty("has_cover", !picture_.isNull());
    fill();
}

void CoverPicture::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fill();
}

// Scales so the box is fully covered, then cuts the overflow evenly. For example, a 400×300
// picture in a 112×63 box scales by the larger of 0.28 and 0.21 to 112×84, and the copy starts at
// y = (84 − 63) / 2 = 10. Nothing happens while no picture is held or the box is empty.
void CoverPicture::fill() {
    const QSize box = contentsRect().size();
    if (picture_.isNull() || box.isEmpty()) return;
    const QPixmap scaled = picture_.scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    setPixmap(scaled.copy((scaled.width() - box.width()) / 2, (scaled.height() - box.height()) / 2,
                          box.width(), box.height()));
}

QLabel* heading(QVBoxLayout* column, const Palette& palette, const std::string& text, int above) {
    column->addSpacing(above);
    // The label's parent is the column's widget, so the column must already be set on a widget.
    auto* title = label(column->parentWidget(), palette[Colour::TEXT], text, 15, true);
    column->addWidget(title);
    column->addSpacing(8);
    return title;
}

QLabel* label(QWidget* parent, std::string_view colour, const std::string& text, double points, bool bold,
              int wrap_px) {
    // Any wrap_px of 0 or below gives a plain QLabel; only a positive width gives a WrappedLabel.
    QLabel* result =
        wrap_px > 0 ? new WrappedLabel(qstr(text), wrap_px, parent) : new QLabel(qstr(text), parent);
    result->setFont(ui_font(points, bold));
    // The transparent background lets the card's colour show through the label.
    result->setStyleSheet(styles::text(colour, "transparent"));
    return result;
}

QPushButton* primary_button(QWidget* parent, const Palette& palette, const std::string& text,
                            std::string_view padding, std::function<void()> command) {
    auto* button = new QPushButton(button_text(text), parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        styles::flat_button(palette[Colour::ACCENT], "white", palette[Colour::ACCENT_HOVER], "white", padding));
    // The command is moved into the handler. The button is the connection's context, so the
    // connection ends when the button is deleted.
    QObject::connect(button, &QPushButton::clicked, button, [command = std::move(command)] { command(); });
    return button;
}

QPushButton* secondary_button(QWidget* parent, const Palette& palette, const std::string& text,
                              std::string_view text_colour, std::string_view padding,
                              std::function<void()> command) {
    auto* button = new QPushButton(button_text(text), parent);
    button->setCursor(Qt::PointingHandCursor);
    // Unlike the primary button, the text colour is the caller's choice, and pressing turns the
    // text to the palette's TEXT colour.
    button->setStyleSheet(styles::flat_button(palette[Colour::PANEL_2], text_colour, BUTTON_PRESSED,
                                              palette[Colour::TEXT], padding));
    QObject::connect(button, &QPushButton::clicked, button, [command = std::move(command)] { command(); });
    return button;
}

QFrame* card(QWidget* parent, const Palette& palette, const char* object_name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(object_name);
    theme::make_outlined_card(frame, palette, palette[Colour::PANEL]);
    return frame;
}

// The name column takes all spare width (stretch 1), which pushes Remove and Open to the right
// edge.
QFrame* entry_row(QWidget* parent, GameHub& hub, const std::string& name, const std::string& detail,
                  std::function<void()> on_open, std::function<void()> on_remove) {
    const Palette& palette = hub.palette();
    QFrame* row = card(parent, palette, "saved_entry");
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 10, 12, 10);
    auto* texts_column = new QVBoxLayout;
    texts_column->setSpacing(2);
    QLabel* title = label(row, palette[Colour::TEXT], name, 10, true);
    title->setObjectName("entry_name");
    texts_column->addWidget(title);
    // With an empty detail the row has one line of text and no second label.
    if (!detail.empty()) {
        QLabel* under = label(row, palette[Colour::MUTED], detail, 8);
        under->setObjectName("entry_detail");
        texts_column->addWidget(under);
    }
    line->addLayout(texts_column, 1);
    if (on_remove) {
        QPushButton* remove = secondary_button(row, palette, translated(texts::REMOVE),
                                               palette[Colour::MUTED], "6px 10px", std::move(on_remove));
        remove->setObjectName("entry_remove");
        line->addWidget(remove);
        line->addSpacing(6);
    }
    QPushButton* open = primary_button(row, palette, translated(texts::OPEN), "6px 12px", std::move(on_open));
    open->setObjectName("entry_open");
    line->addWidget(open);
    return row;
}

}  // namespace vopa::web::parts
