// Building blocks every page uses: the page header, the action button, the search box and the strips.
#include "hub/shell/page_kit.h"

#include <QBoxLayout>
#include <QLabel>

#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/theme/live_theme.h"

namespace vopa {

// Items are taken from index 0 until none is left, which empties the layout in order. Each widget
// is hidden first so it vanishes at once, because deleteLater only frees it once control returns
// to the event loop. The layout item itself is deleted right away.
void clear_layout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// The header row holds the title and an optional subtitle, with a stretch on the right. It is
// placed for the caller only when the page already has a box layout; otherwise the caller must
// place the returned widget itself.
QWidget* page_header(QWidget* page, const Palette& palette, const std::string& title,
                     const std::string& subtitle) {
    auto* header = new QWidget(page);
    paint_background(header, palette[Colour::BG]);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* title_label = new QLabel(qstr(title), header);
    title_label->setFont(ui_font(22, true));
    title_label->setStyleSheet(styles::text(palette[Colour::TEXT]));
    texts->addWidget(title_label);
    // With an empty subtitle, no second label is made and the title stands alone.
    if (!subtitle.empty()) {
        auto* subtitle_label = new QLabel(qstr(subtitle), header);
        subtitle_label->setFont(ui_font(9));
        subtitle_label->setStyleSheet(styles::text(palette[Colour::MUTED]));
        texts->addWidget(subtitle_label);
    }
    row->addLayout(texts);
    row->addStretch(1);

    // Inserting at index 0 puts the header above anything already in the page. A page can
    // therefore add the header after its content. The extra layout gives the header its
    // 26/22/26/12 margins without touching the page's own margins.
    if (auto* layout = qobject_cast<QBoxLayout*>(page->layout())) {
        auto* margins = new QVBoxLayout;
        margins->setContentsMargins(26, 22, 26, 12);
        margins->addWidget(header);
        layout->insertLayout(0, margins);
    }
    return header;
}

QPushButton* action_button(QWidget* parent, const Palette& palette, const std::string& text,
                           std::function<void()> command, bool primary, bool danger) {
    auto* button = new QPushButton(button_text(text), parent);
    button->setFont(ui_font(8, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    // Primary wins over danger, so a button marked both gets the accent colour; with neither flag
    // it takes PANEL_2. Only primary buttons press to ACCENT_HOVER; the others press to
    // BUTTON_PRESSED.
    const std::string_view background = primary  ? palette[Colour::ACCENT]
                                        : danger ? DANGER_BUTTON
                                                 : palette[Colour::PANEL_2];
    const std::string_view pressed = primary ? palette[Colour::ACCENT_HOVER] : BUTTON_PRESSED;
    button->setStyleSheet(
        styles::flat_button(background, palette[Colour::TEXT], pressed, "white", "7px 10px"));
    // The button is the connection's context, so the connection ends with the button. An empty
    // command makes a click do nothing.
    QObject::connect(button, &QPushButton::clicked, button, [command = std::move(command)] {
        if (command) command();
    });
    // A parent with no box layout gets a margin-free horizontal row, so consecutive buttons line
    // up side by side.
    auto* layout = qobject_cast<QBoxLayout*>(parent->layout());
    if (layout == nullptr) {
        layout = new QHBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->setSpacing(4);  // 2 pixels on each side of every button
    layout->addWidget(button);
    return button;
}

// The frame and its box layout are returned together so callers add content straight into the
// card. The object name is set only when given, so style sheets can target that one card.
StripCard strip_card(QWidget* parent, const Palette& palette, Qt::Orientation direction, int spacing,
                     const QString& name) {
    auto* frame = new QFrame(parent);
    if (!name.isEmpty()) frame->setObjectName(name);
    theme::make_outlined_card(frame, palette, palette[Colour::PANEL]);
    auto* layout = new QBoxLayout(
        direction == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, frame);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(spacing);
    return {frame, layout};
}

// Unlike action_button, the button is not added to any layout; the caller places it. The click is
// tied to `parent` as the connection context, not to the button.
QPushButton* strip_button(QWidget* parent, const std::string& text, std::string_view background,
                          std::string_view colour, std::function<void()> command) {
    auto* button = new QPushButton(button_text(text), parent);
    button->setFont(ui_font(9, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(styles::flat_button(background, colour, BUTTON_PRESSED, colour, "6px 10px"));
    QObject::connect(button, &QPushButton::clicked, parent, std::move(command));
    return button;
}

SearchBox search_box(QWidget* parent, const Palette& palette, int width_chars, const std::string& text,
                     std::function<void(const std::string&)> changed) {
    auto* box = new QFrame(parent);
    theme::make_outlined_card(box, palette, palette[Colour::PANEL_2]);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(5);
    auto* glyph = new QLabel(QStringLiteral("⌕"), box);
    glyph->setFont(ui_font(13));
    glyph->setStyleSheet(styles::text(palette[Colour::MUTED], "transparent"));
    auto* field = new QLineEdit(box);
    field->setFont(ui_font(10));
    field->setFrame(false);
    field->setStyleSheet(styles::line_edit(palette[Colour::TEXT], palette[Colour::PANEL_2], "4px 0"));
    // The field is sized from the font, not from pixels. For example, an average character width
    // of 7 px and 30 chars gives 210 px.
    field->setFixedWidth(QFontMetrics(field->font()).averageCharWidth() * width_chars);
    // The text is set before `changed` is connected, so the starting value does not report a
    // change.
    field->setText(qstr(text));
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [changed = std::move(changed)](const QString& value) { changed(value.toStdString()); });
    row->addWidget(glyph);
    row->addWidget(field);
    return {box, field};
}

}  // namespace vopa
