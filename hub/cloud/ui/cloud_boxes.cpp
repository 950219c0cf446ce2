// The cloud boxes, built from the hub's palette, in the interface language.
#include "hub/cloud/ui/cloud_boxes.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/cloud/cloud_texts.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/theme/live_theme.h"

namespace vopa::cloud {

namespace {

constexpr std::string_view WHITE = "#ffffff";

QLabel* add_label(QBoxLayout* layout, QWidget* parent, const std::string& text, const QFont& font,
                  std::string_view colour, std::string_view background = {}) {
    auto* label = new QLabel(qstr(text), parent);
    label->setFont(font);
    label->setStyleSheet(styles::text(colour, background));
    label->setWordWrap(true);
    if (layout != nullptr) layout->addWidget(label);
    return label;
}

QPushButton* add_button(QBoxLayout* layout, QWidget* parent, const UiText& text, std::string_view background,
                        std::string_view colour, const GameHub& hub, std::function<void()> command,
                        const QFont& font = ui_font(9, true)) {
    auto* button = new QPushButton(qstr(translated(text)), parent);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    const std::string_view pressed = hub.palette()[Colour::ACCENT_HOVER];
    button->setStyleSheet(styles::flat_button(background, colour, pressed, WHITE, "7px 12px"));
    QObject::connect(button, &QPushButton::clicked, button, [command = std::move(command)] {
        if (command) command();
    });
    layout->addWidget(button);
    return button;
}

QFont mono_font(int points) {
    QFont font(QStringLiteral("Consolas"), points, QFont::Bold);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFrame* card(QWidget* parent, const Palette& palette, const char* name, QVBoxLayout*& box) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    theme::make_outlined_card(frame, palette, palette[Colour::PANEL]);
    box = new QVBoxLayout(frame);
    box->setContentsMargins(16, 14, 16, 14);
    box->setSpacing(8);
    return frame;
}

}  // namespace

std::string shown_progress_text(const std::string& status_text) {
    return status_text.empty() ? translated(texts::PROGRESS_UNKNOWN) : status_text;
}

QFrame* build_cloud_box(GameHub& hub, QWidget* parent, const CloudBoxView& view,
                        const CloudBoxActions& actions, ProgressWidgets& progress) {
    const Palette& palette = hub.palette();
    QVBoxLayout* box = nullptr;
    QFrame* frame = card(parent, palette, "cloud_box", box);

    auto* title_row = new QHBoxLayout;
    title_row->setSpacing(0);
    add_label(title_row, frame, translated(texts::BOX_TITLE), ui_font(12, true), palette[Colour::TEXT])
        ->setWordWrap(false);
    const auto [state_text, state_colour] =
        view.state == CloudState::ONLINE     ? std::pair(texts::STATE_ONLINE, palette[Colour::GREEN])
        : view.state == CloudState::STARTING ? std::pair(texts::STATE_STARTING, palette[Colour::YELLOW])
                                             : std::pair(texts::STATE_OFF, palette[Colour::MUTED]);
    QLabel* state = add_label(title_row, frame, translated(state_text), ui_font(12, true), state_colour);
    state->setObjectName("cloud_state");
    state->setWordWrap(false);
    title_row->addStretch(1);
    box->addLayout(title_row);
    add_label(box, frame, translated(texts::BOX_INTRO), ui_font(9), palette[Colour::MUTED]);

    if (view.state == CloudState::STARTING) {
        progress.text = add_label(box, frame, shown_progress_text(view.status_text), ui_font(9, true),
                                  palette[Colour::TEXT]);
        progress.text->setObjectName("cloud_progress_text");
        progress.bar = new QProgressBar(frame);
        progress.bar->setObjectName("cloud_progress");
        progress.bar->setRange(0, 100);
        progress.bar->setValue(view.progress);
        progress.bar->setTextVisible(false);
        progress.bar->setFixedHeight(10);
        progress.bar->setStyleSheet(
            QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                           "QProgressBar::chunk { background: %2; border-radius: 4px; }")
                .arg(qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::ACCENT])));
        box->addWidget(progress.bar);
        return frame;
    }
    if (view.state == CloudState::OFF) {
        auto* row = new QHBoxLayout;
        add_button(row, frame, texts::ACTIVATE, palette[Colour::ACCENT], WHITE, hub, actions.activate,
                   ui_font(10, true))
            ->setObjectName("cloud_activate");
        row->addStretch(1);
        box->addLayout(row);
        add_label(box, frame, translated(texts::ACTIVATE_NOTE), ui_font(8), palette[Colour::MUTED]);
        return frame;
    }

    add_label(box, frame, translated(texts::ADDRESS_LABEL), ui_font(8, true), palette[Colour::MUTED]);
    auto* address_row = new QFrame(frame);
    address_row->setStyleSheet(styles::text(palette[Colour::TEXT], palette[Colour::PANEL_2]));
    auto* address_layout = new QHBoxLayout(address_row);
    address_layout->setContentsMargins(12, 8, 8, 8);
    QLabel* address = add_label(address_layout, address_row, view.url, mono_font(11), palette[Colour::TEXT],
                                palette[Colour::PANEL_2]);
    address->setObjectName("cloud_url");
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address_layout->setStretchFactor(address, 1);
    add_button(address_layout, address_row, texts::COPY_LINK, palette[Colour::ACCENT], WHITE, hub,
               actions.copy_link)
        ->setObjectName("cloud_copy");
    box->addWidget(address_row);

    add_label(box, frame, translated(texts::CODE_LABEL), ui_font(8, true), palette[Colour::MUTED]);
    auto* code_row = new QHBoxLayout;
    code_row->setSpacing(8);
    QLabel* code = add_label(code_row, frame, view.code, mono_font(30), palette[Colour::ACCENT]);
    code->setObjectName("cloud_code");
    code->setWordWrap(false);
    add_button(code_row, frame, texts::NEW_CODE, palette[Colour::PANEL_2], palette[Colour::TEXT], hub,
               actions.new_code)
        ->setObjectName("cloud_new_code");
    add_button(code_row, frame, texts::TEST_CLOUD, palette[Colour::PANEL_2], palette[Colour::TEXT], hub,
               actions.test_cloud)
        ->setObjectName("cloud_test");
    code_row->addStretch(1);
    add_button(code_row, frame, texts::STOP_CLOUD, REVOKE_BUTTON, WHITE, hub, actions.stop)
        ->setObjectName("cloud_stop");
    box->addLayout(code_row);
    add_label(box, frame, translated(texts::ONLINE_NOTE), ui_font(8), palette[Colour::GREEN]);
    return frame;
}

QFrame* build_protection_box(GameHub& hub, QWidget* parent) {
    const Palette& palette = hub.palette();
    QVBoxLayout* box = nullptr;
    QFrame* frame = card(parent, palette, "cloud_protection", box);
    add_label(box, frame, translated(texts::PROTECTION_TITLE), ui_font(12, true), palette[Colour::TEXT]);
    for (const UiText& line : texts::PROTECTION_LINES)
        add_label(box, frame, translated(line), ui_font(9), palette[Colour::TEXT]);
    add_label(box, frame, translated(texts::PROTECTION_NOTE), ui_font(8), palette[Colour::YELLOW]);
    return frame;
}

}  // namespace vopa::cloud
