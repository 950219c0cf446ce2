/*
 * Builds the trophies page into the hub's page layout. The sections are added in order: the local
 * trophy grid with the aim trainer's row, a separator, the Steam chooser, and a scrolling results
 * area. The local part is read once from the trophy cache and the clicker state during build().
 * Steam achievements are fetched on a detached thread through fetch_, which defaults to a plain
 * HTTP GET. The answer is then posted back to the window queue, where render_achievements stores
 * it in the trophy cache and draws it. build() must run first, because it sets hub_, the chooser
 * and the results area that loading depends on.
 */
#include "hub/minigames/ui/trophies_page.h"

#include <thread>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/time_format.h"
#include "hub/minigames/aim_texts.h"
#include "hub/minigames/clicker_rules.h"
#include "hub/minigames/ui/minigame_window.h"
#include "hub/minigames/ui/trophies_texts.h"
#include "hub/net/http_client.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/page_kit.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/shell/wrapped_label.h"
#include "hub/theme/live_theme.h"

namespace vopa::minigames {

namespace {

// Local trophy cards are laid out five per row.
constexpr int COLUMNS = 5;
// Eight seconds serves as both the connection and stall limit and the limit on the whole request.
constexpr auto FETCH_LIMIT = std::chrono::seconds(8);

// Every box of the page shows plain text: a server's error text never turns into markup.
const BoxStyle PLAIN_BOX{.plain_text = true};

// Returns only the body. Failures from http_get leave as exceptions, which the loading thread
// catches and shows as an error.
std::string http_body(const std::string& url) {
    net::HttpRequest request{.url = url};
    request.time_limit = FETCH_LIMIT;
    request.total_time_limit = FETCH_LIMIT;
    return net::http_get(request).body;
}

QLabel* label(QWidget* parent, const std::string& text, const QFont& font, std::string_view colour, int wrap = 0) {
    // A positive wrap width chooses a wrapping label of that width. Plain text format keeps tags
    // in titles or server data from being rendered.
    QLabel* shown = wrap > 0 ? new WrappedLabel(qstr(text), wrap, parent) : new QLabel(qstr(text), parent);
    shown->setTextFormat(Qt::PlainText);
    shown->setFont(font);
    shown->setStyleSheet(styles::text(colour));
    return shown;
}

QFont emoji_font(int points) {
    return QFont(qstr(FONT_EMOJI), points);
}

QFrame* trophy_card(QWidget* parent, const Palette& palette, const LocalTrophy& trophy, bool unlocked,
                    std::int64_t counter, const std::string& unlocked_text) {
    auto* card = new QFrame(parent);
    // The card's object name is "trophy_" followed by the trophy id.
    card->setObjectName("trophy_" + QString::fromUtf8(trophy.id.data(), static_cast<int>(trophy.id.size())));
    theme::make_outlined_card(card, palette, palette[Colour::PANEL]);
    card->setMinimumSize(205, 104);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(10, 9, 10, 8);
    column->setSpacing(2);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    // A locked trophy shows a lock in the muted colour instead of its icon.
    auto* icon = label(card, unlocked ? std::string(trophy.icon) : "🔒", emoji_font(15),
                       palette[unlocked ? Colour::GREEN : Colour::MUTED]);
    icon->setObjectName("trophy_icon");
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(label(card, translated(trophy.title), ui_font(8, true),
                         palette[unlocked ? Colour::TEXT : Colour::MUTED], 155),
                   1);
    column->addLayout(top);
    column->addWidget(label(card, translated(trophy.description), ui_font(7), palette[Colour::MUTED], 182));
    column->addSpacing(3);
    const std::string state =
        unlocked ? unlocked_text
                 : local_number(std::min(counter, trophy.threshold)) + " / " + local_number(trophy.threshold);
    auto* state_line = label(card, state, ui_font(7, true), palette[unlocked ? Colour::GREEN : Colour::ACCENT]);
    state_line->setObjectName("trophy_state");
    column->addWidget(state_line);
    column->addStretch(1);
    return card;
}

std::string one_decimal(const Json& value) {
    // A missing or non-numeric value shows as zero. Otherwise the number is rounded to one decimal
    // in the current locale, so 87.26 becomes "87.3" in English and "87,3" in German.
    return QLocale().toString(value.is_number() ? value.get<double>() : 0.0, 'f', 1).toStdString();
}

std::string json_text(const Json& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end()) return {};
    // A missing key gives an empty string. A string comes back without quotes, and any other JSON
    // value as its dump, so the number 42 gives "42".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

TrophiesPage::TrophiesPage(SteamGames steam_games)
    : steam_games_(std::move(steam_games)), fetch_(http_body) {}

TrophiesPage::~TrophiesPage() = default;

void TrophiesPage::build(GameHub& hub) {
    // hub_ is kept for the later load and render calls. Each step appends to the page's layout, so
    // the call order is the order on screen.
    hub_ = &hub;
    hub.page_header(translated(trophies_texts::TITLE), translated(trophies_texts::SUBTITLE));
    load_local_trophies(hub);
    create_separator(hub);
    create_steam_section(hub);
    create_results(hub);
}

// The hub's own trophies from the trophy cache and the clicker's state.
void TrophiesPage::load_local_trophies(GameHub& hub) {
    const Palette& palette = hub.palette();
    QWidget* page = hub.page();
    // The page's layout is taken to be the vertical layout that every section appends to.
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());

    DataFolder& folder = hub.services().folder;
    const Json cache = TrophyCache(folder).load();
    // Each card's locked or unlocked state comes from the set of ids unlocked in the cache.
    const std::set<std::string> unlocked = unlocked_local_ids(cache);
    const ClickerState state = load_clicker_state(folder);

    auto* local = new QVBoxLayout;
    local->setContentsMargins(24, 2, 24, 8);
    local->setSpacing(0);
    local->addWidget(
        label(page, translated(trophies_texts::LOCAL_HEADING), ui_font(14, true), palette[Colour::TEXT]));
    local->addSpacing(8);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    const std::string unlocked_text = translated(trophies_texts::UNLOCKED);
    for (std::size_t i = 0; i < LOCAL_TROPHIES.size(); ++i) {
        const LocalTrophy& trophy = LOCAL_TROPHIES[i];
        // Trophy i goes to row i / 5, column i % 5, so the eighth trophy (index 7) lands in row 1,
        // column 2.
        grid->addWidget(trophy_card(page, palette, trophy, unlocked.count(std::string(trophy.id)) > 0,
                                    trophy.counter(state), unlocked_text),
                        static_cast<int>(i) / COLUMNS, static_cast<int>(i) % COLUMNS);
    }
    // Equal stretch keeps all five columns the same width.
    for (int column = 0; column < COLUMNS; ++column)
        grid->setColumnStretch(column, 1);
    local->addLayout(grid);

    load_aim_trophy(hub, cache, local);
    layout->addLayout(local);
}

// The aim trainer's trophy, promised by its window, once a perfect run earned it.
void TrophiesPage::load_aim_trophy(GameHub& hub, const Json& cache, QVBoxLayout* local) {
    const Palette& palette = hub.palette();
    QWidget* page = hub.page();
    const auto aim = cache.find(std::string(AIM_TROPHIES_KEY));
    // The row appears only when the cache holds an object under the aim key that itself contains
    // an "aim_perfect" object. Anything else adds nothing.
    if (aim != cache.end() && aim->is_object() && aim->contains("aim_perfect") && (*aim)["aim_perfect"].is_object()) {
        const Json& record = (*aim)["aim_perfect"];
        auto* row = new QFrame(page);
        row->setObjectName("trophy_aim_perfect");
        theme::make_outlined_card(row, palette, palette[Colour::PANEL]);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(10, 8, 10, 8);
        line->addWidget(label(row, "🏆", emoji_font(14), palette[Colour::YELLOW]));
        auto* words = new QVBoxLayout;
        // The record keeps its title in German; the row shows the trophy's title in the interface language.
        words->addWidget(
            label(row, translated(aim_texts::TROPHY_TITLE), ui_font(9, true), palette[Colour::TEXT]));
        words->addWidget(label(
            row,
            translated(trophies_texts::AIM_RECORD, {json_text(record, "score"), json_text(record, "points"),
                                                    aim_texts::shown_name(json_text(record, "weapon")),
                                                    one_decimal(record.value("accuracy", Json()))}),
            ui_font(8), palette[Colour::GREEN]));
        line->addLayout(words, 1);
        local->addSpacing(10);
        local->addWidget(row);
    }
}

void TrophiesPage::create_separator(GameHub& hub) {
    const Palette& palette = hub.palette();
    QWidget* page = hub.page();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* separator = new QFrame(page);
    separator->setFixedHeight(1);
    // The separator is a one-pixel line in the second panel colour.
    separator->setStyleSheet(QStringLiteral("background: %1;").arg(qstr(palette[Colour::PANEL_2])));
    auto* separated = new QVBoxLayout;
    separated->setContentsMargins(26, 3, 26, 9);
    separated->addWidget(separator);
    layout->addLayout(separated);
}

// The Steam part: the key hint, the game chooser and its load button.
void TrophiesPage::create_steam_section(GameHub& hub) {
    const Palette& palette = hub.palette();
    QWidget* page = hub.page();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* steam = new QVBoxLayout;
    steam->setContentsMargins(26, 0, 26, 7);
    steam->setSpacing(5);
    steam->addWidget(
        label(page, translated(trophies_texts::STEAM_HEADING), ui_font(13, true), palette[Colour::TEXT]));
    // The hint appears when the key or the ID is blank after trimming. The chooser is still
    // offered, and a load then stops with a warning.
    if (trim(hub.settings().get(STEAM_API_KEY)).empty() || trim(hub.settings().get(STEAM_ID64)).empty()) {
        auto* hint =
            label(page, translated(trophies_texts::KEY_HINT), ui_font(8), palette[Colour::MUTED], 900);
        hint->setObjectName("trophies_key_hint");
        steam->addWidget(hint);
    }
    // The game list is asked for again at every build. With no provider set, the list is empty.
    games_ = steam_games_ ? steam_games_() : std::vector<SteamGameChoice>{};
    auto* chooser_row = new QHBoxLayout;
    chooser_row->setSpacing(8);
    // Without games no chooser is made, so chooser_ stays null and load_selected_achievements
    // returns at once.
    if (!games_.empty()) {
        auto* chooser = new QComboBox(page);
        chooser->setObjectName("trophies_game");
        for (const SteamGameChoice& game : games_)
            chooser->addItem(qstr(game.title));
        chooser->setStyleSheet(QStringLiteral("QComboBox { background: %1; color: %2; border: none; padding: 6px 10px; }"
                                              "QComboBox:focus { background: %3; }"
                                              "QComboBox QAbstractItemView { background: %1; color: %2; }")
                                   .arg(qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::TEXT]),
                                        qstr(palette[Colour::ACCENT])));
        chooser_ = chooser;
        chooser_row->addWidget(chooser);
        QPushButton* load = hub.action_button(
            page, translated(trophies_texts::LOAD), [this] { load_selected_achievements(); }, true);
        load->setObjectName("trophies_load");
        chooser_row->addWidget(load);
    } else {
        auto* none =
            label(page, translated(trophies_texts::NO_STEAM_GAMES), ui_font(9), palette[Colour::MUTED]);
        none->setObjectName("trophies_no_games");
        chooser_row->addWidget(none);
    }
    chooser_row->addStretch(1);
    steam->addLayout(chooser_row);
    layout->addLayout(steam);
}

void TrophiesPage::create_results(GameHub& hub) {
    const Palette& palette = hub.palette();
    QWidget* page = hub.page();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* results_margins = new QVBoxLayout;
    results_margins->setContentsMargins(18, 0, 18, 8);
    // The results column starts with only a stretch. render_achievements clears it and fills it.
    auto* results = new ScrollFrame(page, &hub.ui_busy(), palette[Colour::BG]);
    results->setObjectName("trophy_results");
    auto* column = new QVBoxLayout(results->inner());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    results_ = results;
    results_margins->addWidget(results, 1);
    layout->addLayout(results_margins, 1);
}

void TrophiesPage::load_selected_achievements() {
    // Loading needs build() to have run and the chooser to still exist.
    if (hub_ == nullptr || !chooser_) return;
    const std::string title = chooser_->currentText().toStdString();
    // The chosen entry is found by its title, so with duplicate titles the first match wins.
    const auto game = std::find_if(games_.begin(), games_.end(), [&](const SteamGameChoice& g) { return g.title == title; });
    if (game == games_.end()) return;
    const std::string key(trim(hub_->settings().get(STEAM_API_KEY)));
    const std::string steam_id(trim(hub_->settings().get(STEAM_ID64)));
    // The key and ID are read again at click time, so settings changed after build() are used.
    if (key.empty() || steam_id.empty()) {
        hub_->dialogs().warning(hub_, translated(trophies_texts::KEY_MISSING), PLAIN_BOX);
        return;
    }
    hub_->status_var().set(translated(trophies_texts::LOADING, {game->title}));
    SharedWindowQueue window = hub_->services().window;
    QPointer<GameHub> hub(hub_);
    // The fetch function, host, game, key and ID are copied into the thread, so it never reads
    // settings or games_ while the interface thread runs.
    std::thread([this, window, hub, fetch = fetch_, origin = hub_->services().hosts.steam_api, chosen = *game, key,
                 steam_id] {
        try {
            Json answer = load_achievements(fetch, origin, chosen.app_id, key, steam_id);
            window->post([this, hub, chosen, answer = std::move(answer)] {
                // The posted closures run on the window queue and act only while the hub pointer
                // is still non-null.
                if (hub) render_achievements(chosen, answer);
            });
        } catch (const std::exception& failure) {
            const std::string text =
                translated(trophies_texts::LOAD_FAILED, {without_secret(failure.what(), key)});
            window->post([this, hub, text] {
                if (hub) hub->dialogs().error(hub, text, PLAIN_BOX);
            });
        }
    }).detach();
}

void TrophiesPage::render_achievements(const SteamGameChoice& game, const Json& answer) {
    if (hub_ == nullptr) return;
    const Json list = achievement_list(answer);
    // The achievement list is stored in the trophy cache under the game's uid with the current
    // time, before any drawing.
    TrophyCache(hub_->services().folder).update([&](Json& cache) { store_achievements(cache, game.uid, list, now_iso()); });
    // When the results area is gone, only the cache and the status line are updated.
    if (results_) {
        const Palette& palette = hub_->palette();
        QWidget* inner = results_->inner();
        auto* column = qobject_cast<QVBoxLayout*>(inner->layout());
        // The previous game's rows are removed before the new ones are added.
        clear_layout(column);
        auto* header =
            label(inner,
                  translated(trophies_texts::ACHIEVED_HEADER,
                             {game.title, std::to_string(achieved_count(list)), std::to_string(list.size())}),
                  ui_font(12, true), palette[Colour::TEXT]);
        header->setObjectName("achievements_header");
        header->setContentsMargins(8, 8, 8, 8);
        column->addWidget(header);
        for (const AchievementRow& record : achievement_rows(list)) {
            auto* row = new QFrame(inner);
            row->setObjectName("achievement_row");
            theme::make_outlined_card(row, palette, palette[Colour::PANEL]);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(10, 9, 10, 9);
            line->setSpacing(10);
            line->addWidget(label(row, record.achieved ? "🏆" : "🔒", emoji_font(14),
                                  palette[record.achieved ? Colour::GREEN : Colour::MUTED]));
            auto* name = label(row, record.name, ui_font(9, true), palette[Colour::TEXT]);
            name->setObjectName("achievement_name");
            line->addWidget(name, 1);
            auto* margins = new QVBoxLayout;
            margins->setContentsMargins(8, 3, 8, 3);
            margins->addWidget(row);
            column->addLayout(margins);
        }
        // The trailing stretch keeps the rows packed at the top of the scroll area.
        column->addStretch(1);
    }
    hub_->status_var().set(translated(trophies_texts::LOADED));
}

}  // namespace vopa::minigames
