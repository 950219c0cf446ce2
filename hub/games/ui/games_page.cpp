// The games page and what its cards do.
#include "hub/games/ui/games_page.h"

#include <QCollator>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/games/game_filter.h"
#include "hub/games/games_texts.h"
#include "hub/games/launcher_names.h"
#include "hub/games/ui/artwork_provider.h"
#include "hub/games/ui/games_module.h"
#include "hub/i18n/translator.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/page_kit.h"
#include "hub/shell/style.h"
#include "hub/shell/ui_busy.h"
#include "hub/shell/widget_styles.h"
#include "hub/theme/live_theme.h"

namespace vopa::games {

namespace {

// The stored launcher names "Alle" and "Manuell" stay the filter keys; the buttons show them translated.
std::string filter_label(std::string_view name) {
    // Only the "all" key gets its own text; every other stored launcher name goes through
    // launcher_label, while the stored name stays the filter key.
    if (name == ALL_LAUNCHERS) return translated(texts::FILTER_ALL);
    return texts::launcher_label(name);
}

}  // namespace

GamesPage::GamesPage(GameLibrary& library, sessions::ProcessWatch& watch, GamePlayer& player)
    : library_(library), watch_(watch), player_(player) {
    // The player may outlive the page (the phone still starts games): a gone page shows nothing.
    player_.set_presenter([this, alive = lifetime_.token()](const ActionOutcome& outcome, Presentation how) {
        // The token reports expired once lifetime_ ends with the page, and hub_ is null between
        // detach and the next attach; in either case the outcome is dropped.
        if (!alive.expired() && hub_ != nullptr) show_outcome(outcome, how == Presentation::boxes);
    });
    // Every library change hands the watch the new tracked list and refilters a visible page.
    library_.on_changed([this] {
        // Clearing the keys makes name_before rebuild them even when the new list has as many
        // titles as the old one.
        name_keys_.clear();  // new titles: the name order is collated anew
        watch_.set_games(library_.tracked());
        if (shown()) apply_filter();
    });
    // The watch reports each applied snapshot; on_snapshot decides whether totals, order or
    // running marks need redrawing.
    watch_.on_snapshot_applied([this](bool cards_may_change) { on_snapshot(cards_may_change); });
    watch_.on_session_unconfirmed(
        [this](const std::string& title) { set_status(texts::not_recognised(title)); });
}

GamesPage::~GamesPage() = default;

// hub_ must be set before covers(), which reads the hub's settings and services. The first load
// runs LOAD_DELAY_MS (250 ms) later through hub.schedule.
void GamesPage::attach(GameHub& hub) {
    hub_ = &hub;
    covers().start_polling();
    hub.schedule(LOAD_DELAY_MS, [this] { load_then_scan(); });
}

// Needs hub_ to be set. The QPointer turns null when the window deletes the cover art, and the
// next call then builds a new one.
CoverArt& GamesPage::covers() {
    if (cover_art_) return *cover_art_;
    HubServices& services = hub_->services();
    // A child of the window: it ends with the window, before the settings it reads.
    cover_art_ =
        new CoverArt(hub_, hub_->settings(), hub_->ui_busy(), services.window,
                     std::make_shared<const ArtworkProvider>(hub_->settings(), services.folder.path(ART_DIR),
                                                             services.hosts, services.platform));
    // The callback receives a game uid; every library position with that uid is redrawn, by
    // library index rather than card index.
    cover_art_->set_on_cover([this](const std::string& uid) {
        if (!list_) return;
        const auto& uids = library_.uids();
        for (std::size_t i = 0; i < uids.size(); ++i) {
            if (uids[i] == uid) list_->update_game(i);
        }
    });
    return *cover_art_;
}

// Only hub_ is cleared: every method that checks hub_ then does nothing, while the widgets stay
// until the window deletes them.
void GamesPage::detach() {
    hub_ = nullptr;
}

bool GamesPage::scan_permitted() const {
    return hub_ != nullptr && hub_->settings().get(SCAN_PERMISSION);
}

// The last test fails for a list built into an earlier page widget that the hub has since
// replaced.
bool GamesPage::shown() const {
    return hub_ != nullptr && list_ && hub_->current_page() == games::GAMES_PAGE &&
           list_->parent() == hub_->page();
}

void GamesPage::set_status(const std::string& text) {
    if (hub_ != nullptr) hub_->status_var().set(text);
}

// ---- the list ---------------------------------------------------------------------------------

void GamesPage::load_then_scan() {
    // A non-empty first-scan status means the startup dialog has just scanned: its result is shown
    // once and then cleared, so a later call loads the stored list instead, and no second scan
    // starts.
    if (!library_.first_scan_status().empty()) {
        set_status(library_.first_scan_status());
        library_.set_first_scan_status({});
        if (shown()) apply_filter();
        return;
    }
    library_.load_stored();
    if (scan_permitted()) {
        scan_now();
    } else {
        set_status(translated(texts::SCAN_NOT_PERMITTED));
    }
}

// A yes stores the permission, so later starts, load_then_scan included, scan without asking.
void GamesPage::start_scan() {
    if (hub_ == nullptr) return;
    if (!scan_permitted()) {
        if (!hub_->dialogs().ask_yes_no(hub_, translated(texts::ASK_SCAN))) {
            set_status(translated(texts::SCAN_DENIED));
            return;
        }
        hub_->settings().set(SCAN_PERMISSION, true);
    }
    scan_now();
}

// No progress callback is passed; only the end's status reaches the status line. If start_scan
// returns false, the "scanning" text is not shown.
void GamesPage::scan_now() {
    const bool started = library_.start_scan(
        hub_->settings().snapshot(), {}, [this](const GameLibrary::ScanEnd& end) { set_status(end.status); });
    if (started) set_status(translated(texts::SCANNING));
}

// With permission the folder is stored and a full scan runs; without it the user is asked about
// this one folder, and only that folder is read.
void GamesPage::add_manual_folder() {
    if (hub_ == nullptr) return;
    const bool permitted = scan_permitted();
    if (!permitted && !hub_->dialogs().ask_yes_no(hub_, translated(texts::ASK_READ_FOLDER))) return;
    const auto chosen = hub_->dialogs().choose_folder(hub_, translated(texts::CHOOSE_FOLDER));
    if (!chosen) return;
    // The folder is normalised before it is compared, so two spellings of one folder are stored
    // once.
    const std::string folder = norm_path(*chosen, *hub_->services().platform.environment);
    // Returning early from the lambda leaves a known folder out. A value that is not an array is
    // replaced by an empty array first.
    hub_->settings().update([&](Json& settings) {
        Json& folders = settings[std::string(MANUAL_FOLDERS.key)];
        if (!folders.is_array()) folders = Json::array();
        for (const Json& known : folders) {
            if (known.is_string() && known.get<std::string>() == folder) return;
        }
        folders.push_back(folder);
    });
    // The scan takes its settings snapshot after the update above, so it already sees the new
    // folder.
    if (permitted) {
        scan_now();
        return;
    }
    if (!library_.add_folder_games(folder)) set_status(texts::folder_unreadable(folder));
    // Harmless before the page is built: apply_filter returns at once without a list.
    apply_filter();
}

// ---- the page ---------------------------------------------------------------------------------

void GamesPage::set_search_text(const std::string& text) {
    // The text is kept even while the page is hidden; build passes it back into the new search
    // box.
    search_text_ = text;
    if (shown()) apply_filter();
}

void GamesPage::set_launcher(const std::string& name) {
    // A click on the selected filter does nothing. scroll_to_top_ makes the next render start at
    // the top instead of keeping the old position.
    if (!shown() || name == selected_launcher_) return;
    selected_launcher_ = name;
    recolour_filters();
    scroll_to_top_ = true;
    apply_filter();
}

void GamesPage::recolour_filters() {
    const Palette& palette = hub_->palette();
    for (const auto& [name, button] : filter_buttons_) {
        // Buttons deleted with an earlier page are null here and skipped.
        if (!button) continue;
        const bool selected = name == selected_launcher_;
        button->setStyleSheet(
            styles::flat_button(selected ? palette[Colour::ACCENT] : palette[Colour::PANEL_2],
                                palette[Colour::TEXT], palette[Colour::ACCENT_HOVER], "white", "6px 9px"));
    }
}

void GamesPage::recolour_view_buttons() {
    const Palette& palette = hub_->palette();
    for (const auto& [view, button] : view_buttons_) {
        if (!button) continue;
        button->setStyleSheet(
            styles::flat_button(view == view_ ? palette[Colour::ACCENT] : palette[Colour::PANEL_2],
                                palette[Colour::TEXT], palette[Colour::ACCENT_HOVER], "white", "6px 9px"));
    }
}

void GamesPage::set_view(GamesView view) {
    // The setting is written even when the view stays the same. It must be written before
    // show_page, because build reads the view back from it in create_view_buttons.
    if (hub_ != nullptr) hub_->settings().set(GAMES_VIEW_SETTING, std::string(games_view_key(view)));
    if (view == view_) return;
    view_ = view;
    // The page is built anew around the other view; the search, filter, order and place stay.
    if (shown()) hub_->show_page(games::GAMES_PAGE);
}

void GamesPage::set_order(GameOrder order) {
    // Unlike set_launcher, the order is applied even when it has not changed, and every change
    // jumps to the top.
    order_ = order;
    if (hub_ != nullptr) hub_->settings().set(GAME_ORDER_SETTING, std::string(game_order_key(order)));
    scroll_to_top_ = true;
    if (shown()) apply_filter();
}

// Out-of-range indexes give null; otherwise the totals are looked up by the game's launcher and
// title.
const sessions::PlayTotals* GamesPage::totals_of(std::size_t game_index) const {
    if (game_index >= library_.games().size()) return nullptr;
    const Game& game = library_.games()[game_index];
    return play_stats_.find(game.launcher, game.title);
}

std::string GamesPage::card_play_line(std::size_t game_index) const {
    return play_line(totals_of(game_index), std::time(nullptr));
}

// a and b are library indexes. Example: with 3 games and the language switched, the first
// comparison builds 3 keys, and every later one only compares two of them.
bool GamesPage::name_before(std::size_t a, std::size_t b) {
    const auto& games = library_.games();
    // A changed count or language triggers a rebuild; a change to the titles alone relies on
    // on_changed clearing the keys.
    if (name_keys_.size() != games.size() || name_keys_language_ != i18n::active_language()) {
        // The titles' collation keys of the active language, made once per list and language.
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        name_keys_.clear();
        name_keys_.reserve(games.size());
        for (const Game& game : games)
            name_keys_.push_back(collator.sortKey(qstr(game.title)));
        name_keys_language_ = i18n::active_language();
    }
    return name_keys_[a].compare(name_keys_[b]) < 0;
}

void GamesPage::apply_filter() {
    if (!list_) return;
    // The totals are refreshed before ordering, because the last-played and play-time orders read
    // them through totals_of.
    play_stats_.refresh(watch_.history());
    filtered_ = filter_games(library_.games(), selected_launcher_, search_text_, library_.search_keys());
    const auto& added = library_.added_times();
    // All three callbacks take library indexes. A game past the end of added_times counts as
    // having no time of adding.
    order_games(
        filtered_, order_, [this](std::size_t index) { return totals_of(index); },
        [&added](std::size_t index) { return index < added.size() ? added[index] : std::nullopt; },
        [this](std::size_t a, std::size_t b) { return name_before(a, b); });
    // Through Qt's catalogue, so the count is written the active language's way ("1.234 Spiele").
    count_text_ =
        i18n::translated_q(texts::GAME_COUNT, static_cast<long long>(filtered_.size())).toStdString();
    if (count_label_) count_label_->setText(qstr(count_text_));
    render();
}

// Redraws the list from filtered_, keeping the scroll position unless a jump to the top was asked
// for.
void GamesPage::render() {
    if (!list_) return;
    const double position = scroll_to_top_ ? 0.0 : list_->position();
    // The flag is reset here, so only one render jumps to the top.
    scroll_to_top_ = false;
    const auto& tracked = library_.tracked();
    // running is parallel to filtered_: entry k marks the game at library index filtered_[k],
    // looked up in the tracked list by that index.
    std::vector<bool> running(filtered_.size());
    for (std::size_t card = 0; card < filtered_.size(); ++card)
        running[card] = watch_.is_running(tracked[filtered_[card]]);
    list_->set_cards(&library_.games(), filtered_, std::move(running));
    // Clearing the set lets every card bind its cover once more after this render.
    covers_bound_.clear();
    const bool empty = filtered_.empty();
    if (empty_box_) {
        // The label is the one create_empty_box made. Its text depends on whether scanning is
        // permitted, so it is set anew on each render.
        if (auto* label = empty_box_->findChild<QLabel*>()) {
            label->setText(
                i18n::translated_q(scan_permitted() ? texts::NO_GAMES : texts::NO_GAMES_NO_PERMISSION));
        }
        empty_box_->setVisible(empty);
    }
    list_->setVisible(!empty);
    // The position is restored after the visibility change, on the list that now holds the new
    // cards.
    list_->restore(position);
}

// The build order matters: create_filter_bar reads view_ and order_ from the settings before
// create_card_list picks a list or grid from view_.
void GamesPage::build(GameHub& hub) {
    hub_ = &hub;  // the window builds its first page before its start sequence ends
    // Where the list stood when the page was last shown.
    const double kept_position = list_position_;
    QLineEdit* field = create_search_line(hub);
    create_filter_bar(hub);
    GameView* list = create_card_list(hub);
    connect_shortcuts(hub.page(), field, list);
    apply_filter();
    // apply_filter has already rendered the new list at its start, so only a stored position above
    // zero needs restoring.
    if (kept_position > 0) list_->restore(kept_position);
}

// The page header with the count on the left and the search box on the right; answers the search field.
QLineEdit* GamesPage::create_search_line(GameHub& hub) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    hub.page_header(translated(texts::GAMES_TITLE));
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    // The count line goes into the header's own vertical layout when the page layout's first item
    // is one; otherwise it is appended to the page layout.
    auto* header_margins =
        layout->count() > 0 ? qobject_cast<QVBoxLayout*>(layout->itemAt(0)->layout()) : nullptr;

    // Count on the left, search box on the right.
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 5, 0, 0);
    auto* count = new QLabel(page);
    count->setObjectName("games_count");
    count->setFont(ui_font(9));
    count->setStyleSheet(styles::text(palette[Colour::MUTED]));
    count_label_ = count;
    line->addWidget(count, 0, Qt::AlignBottom);
    line->addStretch(1);
    // The box starts with the kept search text, and each edit calls set_search_text.
    const SearchBox search = search_box(page, palette, 28, search_text_,
                                        [this](const std::string& text) { set_search_text(text); });
    search.box->setObjectName("search_box");
    QLineEdit* field = search.field;
    field->setObjectName("games_search");
    line->addWidget(search.box);
    if (header_margins != nullptr) {
        header_margins->addLayout(line);
    } else {
        layout->addLayout(line);
    }
    return field;
}

// Launcher buttons sit on the left, a stretch follows, then the order box and the view buttons.
// Colours are applied only after both button lists are filled.
void GamesPage::create_filter_bar(GameHub& hub) {
    QWidget* page = hub.page();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    // Filter bar.
    auto* filters = new QHBoxLayout;
    filters->setContentsMargins(26, 0, 26, 8);
    filters->setSpacing(5);
    create_launcher_filters(page, filters);
    filters->addStretch(1);
    create_order_box(hub, filters);
    create_view_buttons(hub, filters);
    layout->addLayout(filters);
    recolour_filters();
    recolour_view_buttons();
}

void GamesPage::create_launcher_filters(QWidget* page, QHBoxLayout* filters) {
    filter_buttons_.clear();
    for (std::string_view name : FILTER_LAUNCHERS) {
        auto* button = new QPushButton(button_text(filter_label(name)), page);
        button->setObjectName(qstr("filter_" + std::string(name)));
        button->setFont(ui_font(8, true));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        // The button is the connection's context, so the connection ends when the button is
        // deleted. The stored name, not the shown label, is captured.
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, key = std::string(name)] { set_launcher(key); });
        filters->addWidget(button);
        filter_buttons_.emplace_back(std::string(name), button);
    }
}

void GamesPage::create_order_box(GameHub& hub, QHBoxLayout* filters) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    // Each build reads the order back from the settings, so a rebuild shows the last stored
    // choice.
    order_ = game_order_from(hub.settings().get(GAME_ORDER_SETTING));
    auto* order_box = new QComboBox(page);
    order_box->setObjectName("games_order");
    order_box->setFont(ui_font(8, true));
    order_box->setCursor(Qt::PointingHandCursor);
    order_box->setStyleSheet(styles::choice_list(palette));
    for (const GameOrderEntry& entry : GAME_ORDERS) {
        order_box->addItem(i18n::translated_q(entry.label),
                           QString::fromUtf8(entry.key.data(), static_cast<int>(entry.key.size())));
        // The current row is set while the items are added, before activated is connected, so it
        // does not call set_order.
        if (entry.order == order_) order_box->setCurrentIndex(order_box->count() - 1);
    }
    QObject::connect(order_box, &QComboBox::activated, order_box, [this, order_box](int row) {
        // Each item's data holds the order's key, so the chosen row is turned back into an order
        // through the key.
        set_order(game_order_from(order_box->itemData(row).toString().toStdString()));
    });
    filters->addWidget(order_box);
}

// The view toggle: cards or covers.
void GamesPage::create_view_buttons(GameHub& hub, QHBoxLayout* filters) {
    QWidget* page = hub.page();
    // Each build takes the view from the settings; set_view has stored the new one before asking
    // for the rebuild.
    view_ = games_view_from(hub.settings().get(GAMES_VIEW_SETTING));
    view_buttons_.clear();
    for (const auto& [view, label] :
         {std::pair{GamesView::list, texts::VIEW_LIST}, std::pair{GamesView::grid, texts::VIEW_GRID}}) {
        auto* button = new QPushButton(button_text(translated(label)), page);
        button->setObjectName(qstr("view_" + std::string(games_view_key(view))));
        button->setFont(ui_font(8, true));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        QObject::connect(button, &QPushButton::clicked, button, [this, view] { set_view(view); });
        filters->addWidget(button);
        view_buttons_.emplace_back(view, button);
    }
}

// The card list, or the empty box in its place.
GameView* GamesPage::create_card_list(GameHub& hub) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* list_margins = new QVBoxLayout;
    list_margins->setContentsMargins(18, 0, 18, 8);
    GameView* list = nullptr;
    // Both the cover grid and the card list are GameViews, so every later call goes through the
    // same interface.
    if (view_ == GamesView::grid) {
        list = new GameCoverGrid(page, palette, &hub.ui_busy(), CardTexts::translated());
        list->setObjectName("games_grid");
    } else {
        list = new GameCardList(page, palette, &hub.ui_busy(), CardTexts::translated());
        list->setObjectName("games_list");
    }
    connect_card_list(list);
    QFrame* empty = create_empty_box(page, palette);
    // The empty box and the list share one column; render shows exactly one of them.
    list_margins->addWidget(empty, 0, Qt::AlignTop);
    list_margins->addWidget(list, 1);
    layout->addLayout(list_margins, 1);
    list_ = list;
    empty_box_ = empty;
    return list;
}

void GamesPage::connect_card_list(GameView* list) {
    list->set_on_action([this](std::size_t index, CardAction action) { on_card_action(index, action); });
    list->set_cover_source([this](std::size_t index) { return card_cover(index); });
    list->set_play_line_source([this](std::size_t index) { return card_play_line(index); });
    // A card offers an update when update_target_of finds a target for that game among the
    // library's launchers.
    list->set_update_source([this](std::size_t index) {
        const auto& all = library_.games();
        return index < all.size() && !update_target_of(all[index], library_.launchers()).empty();
    });
    QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [this, list] {
        // Only the current list records its position, so an older list from an earlier build
        // cannot overwrite it.
        if (list == list_) list_position_ = list->position();
    });
}

QFrame* GamesPage::create_empty_box(QWidget* page, const Palette& palette) {
    auto* empty = new QFrame(page);
    empty->setObjectName("games_empty");
    theme::make_outlined_card(empty, palette);
    auto* empty_layout = new QVBoxLayout(empty);
    empty_layout->setContentsMargins(8, 35, 8, 35);
    auto* empty_label = new QLabel(empty);
    empty_label->setFont(ui_font(11));
    empty_label->setStyleSheet(styles::text(palette[Colour::MUTED]));
    empty_label->setAlignment(Qt::AlignCenter);
    empty_label->setWordWrap(true);
    empty_layout->addWidget(empty_label);
    empty->hide();
    return empty;
}

// Keyboard: Ctrl+F searches, Escape empties the search, the down arrow goes on to the cards.
void GamesPage::connect_shortcuts(QWidget* page, QLineEdit* field, GameView* list) {
    // The find shortcut belongs to the page. Escape and Down are widget shortcuts on the field, so
    // they fire only while the field has focus.
    auto* find = new QShortcut(QKeySequence::Find, page);
    QObject::connect(find, &QShortcut::activated, field, [field] {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
    auto* clear = new QShortcut(QKeySequence(Qt::Key_Escape), field);
    clear->setContext(Qt::WidgetShortcut);
    QObject::connect(clear, &QShortcut::activated, field, [field] { field->clear(); });
    auto* to_cards = new QShortcut(QKeySequence(Qt::Key_Down), field);
    to_cards->setContext(Qt::WidgetShortcut);
    QObject::connect(to_cards, &QShortcut::activated, list, [list] { list->setFocus(Qt::TabFocusReason); });
}

// game_index is a library index; without a hub or within range of no game there is no cover.
const QPixmap* GamesPage::card_cover(std::size_t game_index) {
    if (hub_ == nullptr || game_index >= library_.games().size()) return nullptr;
    const std::string& uid = library_.uid_of(game_index);
    // A card drawn again (scrolling, hover) shows what it has; only the first drawing after a render
    // binds, so a game without a cover is not asked for over and over.
    const bool first_drawing = covers_bound_.insert(uid).second;
    return first_drawing ? covers().bind(uid, library_.games()[game_index]) : covers().shown(uid);
}

void GamesPage::on_snapshot(bool cards_may_change) {
    // Snapshots that cannot change any card are ignored, as are snapshots that arrive before a
    // list exists.
    if (!list_ || !cards_may_change) return;
    // A session that ended changed the history: new totals, and a new order when the list is ordered by them.
    if (!play_stats_.current(watch_.history())) {
        // With an order based on the totals, a full refilter reorders the list and sets the
        // running marks during render, so nothing more is needed.
        if (order_ == GameOrder::last_played || order_ == GameOrder::play_time) {
            apply_filter();
            return;
        }
        play_stats_.refresh(watch_.history());
        // Other orders keep the card order; repainting the viewport lets each card fetch its play
        // line again.
        list_->viewport()->update();
    }
    const auto& tracked = library_.tracked();
    for (std::size_t card = 0; card < list_->card_count(); ++card) {
        // game_index maps a card back to its library index; indexes past the tracked list are
        // skipped.
        const std::size_t index = list_->game_index(card);
        if (index < tracked.size()) list_->set_running(card, watch_.is_running(tracked[index]));
    }
}

// ---- card actions -----------------------------------------------------------------------------

void GamesPage::on_card_action(std::size_t game_index, CardAction action) {
    if (game_index >= library_.games().size()) return;
    const Game game = library_.games()[game_index];  // an action may replace the list
    switch (action) {
        case CardAction::Play:
            play_game(game);
            break;
        case CardAction::Stop:
            stop_game(game);
            break;
        case CardAction::Update:
            update_game(game);
            break;
        case CardAction::Folder:
            open_game_folder(game);
            break;
        case CardAction::Exe:
            run_exe(game);
            break;
    }
}

// A status is shown even when there is an error. Error boxes need hub_; every caller either checks
// it first or passes boxes as false.
void GamesPage::show_outcome(const ActionOutcome& outcome, bool boxes) {
    if (!outcome.status.empty()) set_status(outcome.status);
    if (outcome.error.empty()) return;
    if (!boxes) {
        // The error's first line (the box's sentence) is what the status line has room for.
        set_status(outcome.error.substr(0, outcome.error.find('\n')));
        return;
    }
    // Warnings and errors open different dialogs; both show the whole error text.
    if (outcome.warning) {
        hub_->dialogs().warning(hub_, outcome.error);
    } else {
        hub_->dialogs().error(hub_, outcome.error);
    }
}

ActionOutcome GamesPage::play_game(const Game& game, bool boxes) {
    // The player reports through the presenter set in the constructor and also returns the outcome
    // to the caller.
    return player_.play(game, boxes ? Presentation::boxes : Presentation::status_line);
}

ActionOutcome GamesPage::stop_game(const Game& game, bool boxes) {
    return player_.stop(game, boxes ? Presentation::boxes : Presentation::status_line);
}

void GamesPage::update_game(const Game& game) {
    // Update, folder and exe results always appear in boxes, and only while a hub is attached.
    if (hub_ != nullptr) show_outcome(player_.actions().update(game));
}

void GamesPage::open_game_folder(const Game& game) {
    if (hub_ != nullptr) show_outcome(player_.actions().open_folder(game));
}

void GamesPage::run_exe(const Game& game) {
    if (hub_ != nullptr) show_outcome(player_.actions().run_exe(game));
}

}  // namespace vopa::games
