/*
 * Builds the persistent clicker window and the trophy popup. The constructor creates a trophy
 * cache in the services folder, local trophies stamped with ISO times, and a `ClickerPlay` loaded
 * from the saved state; the play reports unlocks and status text through its `Events`. Each action
 * (click, buy, buy power) goes to `play_`, and `refresh` then copies the play's texts and
 * affordability into the labels and buttons. A timer ticks the play and refreshes every `TICK_MS`,
 * another saves every `AUTOSAVE_MS` when something changed, and `finish` saves once more before
 * the window ends.
 */
#include "hub/minigames/ui/clicker_game.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/palette.h"
#include "hub/foundation/time_format.h"
#include "hub/minigames/clicker_texts.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/shell/wrapped_label.h"
#include "hub/theme/live_theme.h"

namespace vopa::minigames {

namespace {

constexpr int POPUP_WIDTH = 330;
constexpr int POPUP_HEIGHT = 86;
// The popup's lifetime in milliseconds; it closes itself after this.
constexpr int POPUP_MS = 2800;

// With `wrap` 0 the label keeps its natural width on one line; a positive `wrap` fixes the width
// in pixels and turns on word wrap.
QLabel* wrapped(QWidget* parent, const std::string& text, const QFont& font, std::string_view colour, int wrap) {
    auto* label = new QLabel(qstr(text), parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    if (wrap > 0) {
        label->setWordWrap(true);
        label->setFixedWidth(wrap);
        // Room for two lines: the card's layout does not grow a wrapped label by itself.
        label->setMinimumHeight(QFontMetrics(font).lineSpacing() * 2 + 2);
    }
    label->setStyleSheet(styles::text(colour));
    return label;
}

}  // namespace

QWidget* show_trophy_popup(const Palette& palette, const std::string& icon, const std::string& heading,
                           const std::string& title) {
    // A parentless, frameless tool window, so it floats above everything and is not tied to the
    // clicker window.
    auto* popup = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    popup->setObjectName("trophy_popup");
    // Deletion on close means the timed `close` below frees the popup.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    // Showing without activation keeps keyboard focus in the game.
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    popup->setFixedSize(POPUP_WIDTH, POPUP_HEIGHT);
    // The background is set twice: by a style sheet rule on the popup's object name, and by the
    // palette with auto-fill.
    popup->setStyleSheet(QStringLiteral("QWidget#trophy_popup { background: %1; }").arg(qstr(palette[Colour::PANEL_2])));
    popup->setAutoFillBackground(true);
    QPalette colours = popup->palette();
    colours.setColor(QPalette::Window, qcolor(palette[Colour::PANEL_2]));
    popup->setPalette(colours);

    auto* row = new QHBoxLayout(popup);
    row->setContentsMargins(14, 12, 12, 12);
    row->setSpacing(8);
    auto* glyph = new QLabel(qstr(icon), popup);
    QFont emoji(qstr(FONT_EMOJI), 24);
    glyph->setFont(emoji);
    glyph->setStyleSheet(styles::text(palette[Colour::TEXT]));
    row->addWidget(glyph);
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    auto* top = new QLabel(qstr(heading), popup);
    top->setFont(ui_font(8, true));
    top->setStyleSheet(styles::text(palette[Colour::ACCENT]));
    auto* name = new WrappedLabel(qstr(title), 245, popup);
    name->setObjectName("trophy_popup_title");
    name->setFont(ui_font(11, true));
    name->setStyleSheet(styles::text(palette[Colour::TEXT]));
    column->addWidget(top);
    column->addWidget(name);
    column->addStretch(1);
    row->addLayout(column, 1);

    // The left edge sits 350 px left of the screen's right edge and the top sits 150 px above its
    // bottom, but never closer than 8 px to the left or top edge. For a 1920 × 1080 screen at the
    // origin, x = max(8, 1920 − 350) = 1570 and y = max(8, 1080 − 150) = 930. Without a primary
    // screen the window system places it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        popup->move(std::max(area.left() + 8, area.right() + 1 - 350), std::max(area.top() + 8, area.bottom() + 1 - 150));
    }
    popup->show();
    popup->raise();
    // `popup` as the context object drops the timer if the popup is destroyed before it fires.
    QTimer::singleShot(POPUP_MS, popup, [popup] { popup->close(); });
    return popup;
}

ClickerGame::ClickerGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : MiniGameWindow(hub, std::move(support), clicker_texts::TITLE, QSize(WIDTH, HEIGHT)),
      cache_(hub.services().folder) {
    // `play_` is handed `*trophies_`, so `trophies_` must exist first. `trophies_` is declared
    // before `play_`, so it also outlives it.
    trophies_ = std::make_unique<LocalTrophies>(cache_, [] { return now_iso(); });
    play_ = std::make_unique<ClickerPlay>(
        load_clicker_state(hub.services().folder), *trophies_, local_number,
        ClickerPlay::Events{
            .unlocked =
                [this](const LocalTrophy& trophy, bool notify) {
                    // Unlocks marked not to notify pass silently; the others get a popup.
                    if (notify) show_popup(trophy);
                },
            .status = [this](const std::string& text) { this->hub().status_var().set(text); }});
    const Palette& colours = palette();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 22, 20, 14);
    layout->setSpacing(0);
    layout->addWidget(heading(translated(clicker_texts::HEADING), 23));
    layout->addSpacing(8);

    auto* cards = new QHBoxLayout;
    cards->setSpacing(14);
    auto* left = new QFrame(this);
    theme::make_outlined_card(left, colours, colours[Colour::PANEL]);
    // The left card grows with the window from 390 px; the right card stays 350 px.
    left->setMinimumWidth(390);
    auto* right = new QFrame(this);
    theme::make_outlined_card(right, colours, colours[Colour::PANEL]);
    right->setFixedWidth(350);
    cards->addWidget(left, 1);
    cards->addWidget(right);
    layout->addLayout(cards, 1);

    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(16, 24, 16, 16);
    column->setSpacing(0);
    column->addStretch(1);
    // Score and rate use wrap 0, so they grow with their text.
    score_ = wrapped(left, {}, ui_font(42, true), colours[Colour::ACCENT], 0);
    score_->setObjectName("clicker_score");
    column->addWidget(score_, 0, Qt::AlignHCenter);
    column->addSpacing(2);
    rate_ = wrapped(left, {}, ui_font(10, true), colours[Colour::MUTED], 0);
    rate_->setObjectName("clicker_rate");
    column->addWidget(rate_, 0, Qt::AlignHCenter);
    column->addSpacing(22);
    auto* button = new QPushButton(qstr(translated(clicker_texts::CLICK_BUTTON)), left);
    button->setObjectName("clicker_button");
    button->setFont(ui_font(18, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(styles::flat_button(colours[Colour::ACCENT], "white", colours[Colour::ACCENT_HOVER], "white",
                                              "25px 42px"));
    QObject::connect(button, &QPushButton::clicked, this, [this] { click(); });
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addSpacing(26);
    // The next-trophy line wraps at 330 px and keeps room for two lines.
    next_ = wrapped(left, {}, ui_font(9), colours[Colour::MUTED], 330);
    next_->setObjectName("clicker_next");
    column->addWidget(next_, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(
        wrapped(left, translated(clicker_texts::STARTER_HINT), ui_font(8, true), colours[Colour::GREEN], 330),
        0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addStretch(1);

    auto* shop = new QVBoxLayout(right);
    shop->setContentsMargins(14, 16, 14, 14);
    shop->setSpacing(8);
    auto* shop_heading = new QLabel(qstr(translated(clicker_texts::UPGRADES_HEADING)), right);
    shop_heading->setFont(ui_font(14, true));
    shop_heading->setStyleSheet(styles::text(colours[Colour::TEXT]));
    shop_heading->setContentsMargins(1, 0, 0, 0);
    shop->addWidget(shop_heading);
    shop->addSpacing(-1);
    const auto shop_button = [&](const char* name, std::function<void()> command) {
        auto* item = new QPushButton(right);
        item->setObjectName(name);
        item->setFont(ui_font(9, true));
        item->setCursor(Qt::PointingHandCursor);
        // The flat style is extended with left-aligned text and a muted colour for upgrades that
        // cannot be afforded.
        item->setStyleSheet(styles::flat_button(colours[Colour::PANEL_2], colours[Colour::TEXT],
                                                colours[Colour::ACCENT], "white", "9px 12px") +
                            QStringLiteral("QPushButton { text-align: left; } QPushButton:disabled { color: %1; }")
                                .arg(qstr(colours[Colour::MUTED])));
        QObject::connect(item, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
        shop->addWidget(item);
        return item;
    };
    // One button per upgrade, named `clicker_buy_<key>`. Each upgrade and its button are kept as a
    // pair so that `refresh` can update them.
    for (const Upgrade& upgrade : UPGRADES) {
        const std::string name = "clicker_buy_" + std::string(upgrade.key);
        QPushButton* item = shop_button(name.c_str(), [this, key = upgrade.key] { buy(key); });
        upgrade_buttons_.emplace_back(&upgrade, item);
    }
    shop->addSpacing(10);
    power_button_ = shop_button("clicker_buy_power", [this] { buy_power(); });
    shop->addStretch(1);

    // Refreshing once here fills the labels and buttons at once, instead of leaving them empty
    // until the first tick.
    refresh();
    every(TICK_MS, [this] {
        play_->tick();
        refresh();
    });
    every(AUTOSAVE_MS, [this] { save(); });
}

void ClickerGame::click() {
    play_->click();
    refresh();
}

void ClickerGame::buy(std::string_view upgrade_key) {
    // The view is refreshed only when the purchase went through.
    if (play_->buy(upgrade_key)) refresh();
}

void ClickerGame::buy_power() {
    if (play_->buy_power()) refresh();
}

void ClickerGame::save() {
    // An unchanged state is not written again. The state is written first and then marked saved,
    // so if writing throws, it stays dirty and the next autosave tries again.
    if (!play_->dirty()) return;
    save_clicker_state(hub().services().folder, play_->state());
    play_->saved();
}

void ClickerGame::finish() {
    // A second `finish` does nothing, so the state is not saved twice.
    if (finished()) return;
    save();
    MiniGameWindow::finish();
}

void ClickerGame::refresh() {
    score_->setText(qstr(play_->score_text()));
    rate_->setText(qstr(play_->rate_line()));
    next_->setText(qstr(play_->next_trophy_line()));
    // Each upgrade's text and its enabled state are recomputed from the play, so buttons turn on
    // as soon as the score covers their cost.
    for (const auto& [upgrade, button] : upgrade_buttons_) {
        button->setText(qstr(play_->upgrade_text(*upgrade)));
        button->setEnabled(play_->affordable(upgrade->key));
    }
    power_button_->setText(qstr(play_->power_text()));
    power_button_->setEnabled(play_->power_affordable());
}

void ClickerGame::show_popup(const LocalTrophy& trophy) {
    // A popup that fails is only logged; the unlock itself has already happened.
    try {
        show_trophy_popup(palette(), std::string(trophy.icon), translated(clicker_texts::POPUP_HEADING),
                          translated(trophy.title));
    } catch (...) {
        // The unlock and its status line stand without the notice.
        log::warning("minigames", "trophy notice not shown: " + log::current_exception_text());
    }
}

}  // namespace vopa::minigames
