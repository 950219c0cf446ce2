// The discover page: the guarded portal launcher, the link field, the online games with their covers,
// the mini-game catalogue, the portals and the pages kept through the save prompt.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/log.h"
#include "hub/extensions/composition.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/web/ui/page_parts.h"
#include "hub/web/ui/web_feature.h"
#include "hub/web/ui/web_pages.h"
#include "hub/web/web_library.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

// Online game cards have a minimum width and a fixed height, with the cover taking 145 of the 285
// pixels.
constexpr int CARD_WIDTH = 430;
constexpr int CARD_HEIGHT = 285;
constexpr int COVER_HEIGHT = 145;
// Mini-game cards go four to a row; the portal cards are all placed in one row instead.
constexpr int CATALOGUE_COLUMNS = 4;

// One small card with a "Starten" button: a mini-game or a portal.
QFrame* discover_card(QWidget* parent, GameHub& hub, const char* object_name, const std::string& icon,
                      const std::string& title, const std::string& description, std::function<void()> command) {
    const Palette& palette = hub.palette();
    QFrame* card = parts::card(parent, palette, object_name);
    // A fixed size keeps every card in a row the same size whatever the length of its texts.
    card->setFixedSize(250, 160);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 15, 14, 8);
    column->setSpacing(0);
    QLabel* glyph = parts::label(card, palette[Colour::TEXT], icon, 28);
    glyph->setObjectName("card_icon");
    column->addWidget(glyph);
    column->addSpacing(4);
    QLabel* name = parts::label(card, palette[Colour::TEXT], title, 11, true);
    name->setObjectName("card_title");
    column->addWidget(name);
    column->addSpacing(4);
    column->addWidget(parts::label(card, palette[Colour::MUTED], description, 8, false, 215));
    column->addSpacing(8);
    column->addStretch(1);
    auto* button = new QPushButton(button_text(translated(texts::START)), card);
    button->setObjectName("card_start");
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(styles::flat_button(palette[Colour::PANEL_2], palette[Colour::TEXT],
                                              palette[Colour::ACCENT], "white", "6px 12px"));
    // The command is moved into the slot, and the button is the connection's context, so the
    // connection ends when the card is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, [command = std::move(command)] { command(); });
    column->addWidget(button, 0, Qt::AlignLeft);
    return card;
}

// Rows of small cards, `columns` to a row, 17 pixels between cards and 10 between rows.
void add_card_rows(QVBoxLayout* column, const std::vector<QFrame*>& cards, std::size_t columns) {
    // For 10 cards at 4 columns this gives rows of 4, 4 and 2; the spacing goes only between rows,
    // and the stretch keeps a short last row aligned left.
    for (std::size_t first = 0; first < cards.size(); first += columns) {
        if (first > 0) column->addSpacing(10);
        auto* row = new QHBoxLayout;
        row->setSpacing(17);
        for (std::size_t i = first; i < std::min(first + columns, cards.size()); ++i)
            row->addWidget(cards[i]);
        row->addStretch(1);
        column->addLayout(row);
    }
}

}  // namespace

// Every rebuild increments generation_ and drops the pictures still waiting for covers, since they
// belong to the widgets of the previous build.
void WebPages::build_discover_page(GameHub& hub) {
    ++generation_;
    waiting_covers_.clear();
    // The sections are added in page order, and the saved scroll position is restored only after
    // all of them, so there is content to scroll to; a position of 0 is the top and needs no
    // restore.
    ScrollFrame* frame = create_discover_frame(hub);
    connect_discover_scroll(frame);
    QWidget* section = frame->inner();
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(0);
    create_portal_launcher_card(hub, section, column);
    create_link_card(hub, section, column);
    load_online_games(hub, section, column);
    load_local_games(hub, section, column);
    load_portals(hub, section, column);
    load_saved_pages(hub, section, column);
    column->addStretch(1);
    if (discover_position_ > 0) frame->restore(discover_position_);
}

ScrollFrame* WebPages::create_discover_frame(GameHub& hub) {
    const Palette& palette = hub.palette();
    QWidget* page = hub.page();
    hub.page_header(translated(texts::DISCOVER_TITLE), translated(texts::DISCOVER_SUBTITLE));
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* margins = new QVBoxLayout;
    margins->setContentsMargins(18, 0, 18, 10);
    auto* frame = new ScrollFrame(page, &hub.ui_busy(), palette[Colour::BG]);
    frame->setObjectName("discover_scroll");
    margins->addWidget(frame, 1);
    layout->addLayout(margins, 1);
    // frame_ marks the current frame, which the scroll handler below compares against.
    frame_ = frame;
    return frame;
}

void WebPages::connect_discover_scroll(ScrollFrame* frame) {
    QObject::connect(frame->verticalScrollBar(), &QScrollBar::valueChanged, frame, [this, frame] {
        // Signals from a frame that is no longer frame_ are ignored, so an old page being torn
        // down cannot overwrite the position kept for the current one.
        if (frame == frame_) discover_position_ = frame->position();
    });
}

void WebPages::create_portal_launcher_card(GameHub& hub, QWidget* section, QVBoxLayout* column) {
    const Palette& palette = hub.palette();
    // The guarded portal launcher always stands first.
    QFrame* launcher = parts::card(section, palette, "portal_launcher_card");
    {
        auto* row = new QHBoxLayout(launcher);
        row->setContentsMargins(16, 14, 16, 14);
        auto* texts_column = new QVBoxLayout;
        texts_column->setSpacing(3);
        texts_column->addWidget(
            parts::label(launcher, palette[Colour::TEXT], translated(texts::LAUNCHER_CARD_TITLE), 14, true));
        texts_column->addWidget(
            parts::label(launcher, palette[Colour::ACCENT], translated(texts::LAUNCHER_CARD_BADGE), 8, true));
        // Wrapped at the width the button leaves (about 760 pixels in a window of the start size).
        QLabel* line =
            parts::label(launcher, palette[Colour::MUTED], translated(texts::LAUNCHER_CARD_TEXT), 9);
        line->setWordWrap(true);
        texts_column->addWidget(line);
        // The text column takes stretch factor 1 and the button keeps its fixed size, so all extra
        // width goes to the text.
        row->addLayout(texts_column, 1);
        QPushButton* start =
            parts::primary_button(launcher, palette, translated(texts::LAUNCHER_CARD_BUTTON), "10px 18px",
                                  [this] { feature_.launch_portal_launcher(); });
        start->setObjectName("portal_launcher_start");
        start->setFont(ui_font(10, true));
        start->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addSpacing(16);
        row->addWidget(start, 0, Qt::AlignVCenter);
    }
    column->addWidget(launcher);
    column->addSpacing(14);
}

void WebPages::create_link_card(GameHub& hub, QWidget* section, QVBoxLayout* column) {
    const Palette& palette = hub.palette();
    // The link card.
    QFrame* link_card = parts::card(section, palette, "link_card");
    {
        auto* card_column = new QVBoxLayout(link_card);
        card_column->setContentsMargins(14, 13, 14, 14);
        card_column->setSpacing(3);
        card_column->addWidget(
            parts::label(link_card, palette[Colour::TEXT], translated(texts::LINK_CARD_TITLE), 13, true));
        card_column->addWidget(parts::label(link_card, palette[Colour::MUTED],
                                            translated(texts::LINK_CARD_TEXT), 8, false, 1030));
        card_column->addSpacing(8);
        auto* row = new QHBoxLayout;
        row->setSpacing(7);
        auto* field = new QLineEdit(link_card);
        field->setObjectName("online_link");
        field->setFont(ui_font(10));
        field->setFrame(false);
        field->setStyleSheet(styles::line_edit(palette[Colour::TEXT], palette[Colour::PANEL_2], "8px 6px"));
        // The kept link text is restored before connect_link_field runs, so filling the field does
        // not fire online_link_changed.
        field->setText(qstr(online_link_text_));
        connect_link_field(field);
        row->addWidget(field, 1);
        QPushButton* paste =
            parts::secondary_button(link_card, palette, translated(texts::PASTE), palette[Colour::TEXT],
                                    "8px 12px", [this] { paste_online_link(); });
        paste->setObjectName("online_link_paste");
        row->addWidget(paste);
        // While a recognition is running the button reads DETECTING and is disabled, and a rebuild
        // during that time shows the same state.
        const bool working = links_.working();
        QPushButton* detect = parts::primary_button(
            link_card, palette, translated(working ? texts::DETECTING : texts::DETECT_AND_SAVE), "8px 14px",
            [this] { recognize_online_game_from_entry(false); });
        detect->setObjectName("online_link_detect");
        detect->setFont(ui_font(9, true));
        detect->setEnabled(!working);
        row->addWidget(detect);
        card_column->addLayout(row);
        // The field and button of this build are kept in members so later code can reach them.
        online_link_entry_ = field;
        online_link_button_ = detect;
    }
    column->addWidget(link_card);
    column->addSpacing(18);
}

void WebPages::connect_link_field(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [this](const QString& text) { online_link_changed(text.toStdString()); });
    QObject::connect(field, &QLineEdit::returnPressed, field,
                     [this] { recognize_online_game_from_entry(false); });
}

void WebPages::load_online_games(GameHub& hub, QWidget* section, QVBoxLayout* column) {
    const Palette& palette = hub.palette();
    // The online games, two to a row.
    parts::heading(column, palette, translated(texts::ONLINE_GAMES_HEADING), 4);
    column->addWidget(
        parts::label(section, palette[Colour::MUTED], translated(texts::ONLINE_GAMES_TEXT), 9, false, 950));
    column->addSpacing(8);
    auto* grid_box = new QWidget(section);
    grid_box->setObjectName("online_games");
    auto* chunks = new QVBoxLayout(grid_box);
    chunks->setContentsMargins(0, 0, 0, 0);
    chunks->setSpacing(16);
    column->addWidget(grid_box);
    // online_game_card casts each chunk's layout to QGridLayout, so the chunks made for this call
    // must carry a grid layout.
    build_in_batches(grid_box, library_.online_games(), true,
                     [this](QWidget* chunk, const WebItem& item, std::size_t index) {
                         online_game_card(chunk, item, index);
                     });
}

void WebPages::load_local_games(GameHub& hub, QWidget* section, QVBoxLayout* column) {
    const Palette& palette = hub.palette();
    // The local mini-games in catalogue order.
    parts::heading(column, palette, translated(texts::LOCAL_GAMES_HEADING), 28);
    column->addWidget(parts::label(section, palette[Colour::MUTED],
                                   texts::local_games_text(hub.services().composition.minigames.size()), 9,
                                   false, 950));
    column->addSpacing(8);
    std::vector<QFrame*> games;
    // Each card's slot holds hub by reference and copies open and title, so hub must outlive the
    // cards.
    for (const MiniGameEntry& game : hub.services().composition.minigames) {
        games.push_back(discover_card(section, hub, "minigame_card", game.icon, translated(game.title),
                                      translated(game.description),
                                      [&hub, open = game.open, title = std::string(game.title.source)] {
                                          // A game that has no window yet opens nothing.
                                          if (!open) return;
                                          // An exception from a mini-game's open function is
                                          // logged here instead of leaving the Qt slot.
                                          try {
                                              open(hub);
                                          } catch (...) {
                                              log::error("minigames", "opening " + title + " failed: " +
                                                                          log::current_exception_text());
                                          }
                                      }));
    }
    add_card_rows(column, games, CATALOGUE_COLUMNS);
}

void WebPages::load_portals(GameHub& hub, QWidget* section, QVBoxLayout* column) {
    const Palette& palette = hub.palette();
    // The portals.
    parts::heading(column, palette, translated(texts::PORTALS_HEADING), 28);
    std::vector<QFrame*> portals;
    // The portal list is built from the same configured guarded-portal host as the recognizer.
    for (const PortalCard& portal : portal_cards(PortalSite::from_origin(hub.services().hosts.crazygames)))
        portals.push_back(
            discover_card(section, hub, "portal_card", "🌐", portal.name, translated(portal.description),
                          [this, portal] { feature_.open_web_game(portal.name, portal.url, true); }));
    // All portal cards go in one row; with no portals the loop in add_card_rows never runs, so a
    // column count of zero is never used as its step.
    add_card_rows(column, portals, portals.size());
}

void WebPages::load_saved_pages(GameHub& hub, QWidget* section, QVBoxLayout* column) {
    const Palette& palette = hub.palette();
    // Pages kept through the save prompt.
    parts::heading(column, palette, translated(texts::SAVED_PAGES_HEADING), 28);
    std::vector<WebItem> pages = saved_pages(library_.items());
    // With no pages the empty label is shown, yet the row box is still added and the batch build
    // runs over an empty list.
    if (pages.empty()) {
        QLabel* none = parts::label(section, palette[Colour::MUTED], translated(texts::NO_SAVED_PAGES), 10);
        none->setObjectName("saved_pages_empty");
        column->addWidget(none);
    }
    auto* rows_box = new QWidget(section);
    rows_box->setObjectName("saved_pages");
    auto* rows = new QVBoxLayout(rows_box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    column->addWidget(rows_box);
    build_in_batches(
        rows_box, std::move(pages), false, [this, &hub](QWidget* chunk, const WebItem& item, std::size_t) {
            const std::string name = text_or(item.name, translated(texts::DEFAULT_PAGE_NAME));
            const std::string url = text_or(item.url);
            // Saved pages open with false as the last argument, whereas portal cards pass true.
            chunk->layout()->addWidget(parts::entry_row(
                chunk, hub, name, {}, [this, name, url] { feature_.open_web_game(name, url, false); }, {}));
        });
}

void WebPages::online_game_card(QWidget* chunk, const WebItem& item, std::size_t index) {
    const Palette& palette = hub_.palette();
    QFrame* card = parts::card(chunk, palette, "online_game_card");
    card->setMinimumWidth(CARD_WIDTH);
    card->setFixedHeight(CARD_HEIGHT);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 10);
    column->setSpacing(0);

    // The glyph placeholder stays until a cover is shown.
    auto* picture = new parts::CoverPicture(QStringLiteral("🎮"), card);
    picture->setObjectName("online_cover");
    picture->setFont(ui_font(42));
    picture->setFixedHeight(COVER_HEIGHT);
    picture->setStyleSheet(styles::text(palette[Colour::TEXT], palette[Colour::PANEL_2]));
    column->addWidget(picture);
    column->addSpacing(8);
    bind_online_cover(item, picture);

    auto* info = new QVBoxLayout;
    info->setContentsMargins(2, 0, 2, 0);
    info->setSpacing(0);
    auto* top = new QHBoxLayout;
    QLabel* name = parts::label(card, palette[Colour::TEXT],
                                text_or(item.name, translated(texts::DEFAULT_GAME_NAME)), 12, true);
    name->setObjectName("online_name");
    top->addWidget(name, 1);
    top->addWidget(parts::label(card, palette[Colour::GREEN], translated(texts::FULLSCREEN_BADGE), 8, true));
    info->addLayout(top);
    info->addSpacing(4);
    info->addWidget(parts::label(
        card, palette[Colour::MUTED],
        texts::shown_game_description(text_or(item.description), text_or(item.source)), 8, false, 390));
    info->addSpacing(7);
    info->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    QLabel* source = parts::label(card, palette[Colour::ACCENT],
                                  text_or(item.source, translated(texts::DEFAULT_SOURCE)), 8, true);
    source->setObjectName("online_source");
    bottom->addWidget(source, 1);
    // A missing user_added counts as false, so only items added by the user get a remove button.
    if (item.user_added.value_or(false)) {
        QPushButton* remove =
            parts::secondary_button(card, palette, translated(texts::REMOVE), palette[Colour::MUTED],
                                    "7px 9px", [this, item] { remove_online_game(item); });
        remove->setObjectName("online_remove");
        remove->setFont(ui_font(8));
        bottom->addWidget(remove);
    }
    QPushButton* start =
        parts::primary_button(card, palette, translated(texts::START_FULLSCREEN), "7px 14px",
                              [this, item] { feature_.launch_fullscreen_online_game(item); });
    start->setObjectName("online_start");
    start->setFont(ui_font(9, true));
    bottom->addWidget(start);
    info->addLayout(bottom);
    column->addLayout(info, 1);
    // The index fills two columns: index 5 goes to row 2, column 1.
    static_cast<QGridLayout*>(chunk->layout())
        ->addWidget(card, static_cast<int>(index / 2), static_cast<int>(index % 2));
}

// A cover already bound under the key is shown at once; a pending one parks the picture in
// waiting_covers_ until cover_arrived; otherwise the placeholder stays.
void WebPages::bind_online_cover(const WebItem& item, parts::CoverPicture* picture) {
    const std::string key = online_image_key(item, *hub_.services().platform.crypto);
    if (const QPixmap* cover = covers_.bind(item, key)) {
        picture->show_picture(*cover);
        return;
    }
    if (covers_.pending(key)) waiting_covers_.emplace(key, picture);
}

void WebPages::cover_arrived(const std::string& key) {
    // Every picture waiting on the key is collected and the range erased before any is updated,
    // and several cards with the same key are all served.
    const auto [first, last] = waiting_covers_.equal_range(key);
    std::vector<QPointer<parts::CoverPicture>> labels;
    for (auto it = first; it != last; ++it)
        labels.push_back(it->second);
    waiting_covers_.erase(first, last);
    for (const QPointer<parts::CoverPicture>& label : labels) {
        // QPointer is null once the picture is destroyed, for example by a rebuild, and such
        // entries are skipped; if no cover is kept for the key, the placeholder remains.
        if (!label) continue;
        if (const QPixmap* cover = covers_.kept(key)) label->show_picture(*cover);
    }
}

}  // namespace vopa::web
