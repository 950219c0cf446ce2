// The hub's game library at run time.
#include "hub/games/games_controller.h"

#include <mutex>

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/time_format.h"
#include "hub/games/game_filter.h"
#include "hub/games/game_scanner.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"
#include "hub/shell/ui_busy.h"

namespace vopa::games {

namespace {

// Implements the dialogs with modal Qt message boxes and a folder picker, each titled with the
// application name.
class MessageBoxDialogs final : public GamesDialogs {
  public:
    // Returns true only when Yes is pressed; closing the box counts as No.
    bool ask_yes_no(QWidget* parent, const std::string& question) override {
        return QMessageBox::question(parent, qstr(APP_NAME), qstr(question),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    std::optional<std::string> choose_folder(QWidget* parent, const std::string& title) override {
        const QString folder = QFileDialog::getExistingDirectory(parent, qstr(title));
        // A cancelled folder picker returns an empty string, which is answered as no choice.
        if (folder.isEmpty()) return std::nullopt;
        return folder.toStdString();
    }
    void error(QWidget* parent, const std::string& text) override {
        QMessageBox::critical(parent, qstr(APP_NAME), qstr(text));
    }
    void warning(QWidget* parent, const std::string& text) override {
        QMessageBox::warning(parent, qstr(APP_NAME), qstr(text));
    }
};

// A stored value that is not an object gives the all-empty map. Otherwise each key is set to its
// string value, or to "" when the value is not a string.
LauncherMap launcher_map_from_json(const Json& stored) {
    LauncherMap map;
    if (!stored.is_object()) return LauncherMap::all_empty();
    for (const auto& [name, path] : stored.items())
        map.set(name, path.is_string() ? path.get<std::string>() : "");
    return map;
}

}  // namespace

std::unique_ptr<GamesDialogs> message_box_dialogs() {
    return std::make_unique<MessageBoxDialogs>();
}

// Hand-over points from worker threads: filled once by the worker, taken on the window thread.
struct GamesController::ScanSlot {
    // The worker writes every field under the mutex and sets `ready` last. The poll reads the
    // other fields only after it has seen `ready`, and nothing writes the slot after that.
    std::mutex mutex;
    bool ready = false;
    bool ok = false;
    std::string error;
    ScanResult result;
};

// Same hand-over as the scan slot: the worker fills `names` under the mutex, then sets `ready`.
struct GamesController::SnapshotSlot {
    std::mutex mutex;
    bool ready = false;
    std::unordered_set<std::string> names;
};

// The controller is a child of the hub and the hub owns it, so each hub gets one controller: the
// first call creates it and later calls find it among the children.
GamesController& GamesController::of(GameHub& hub) {
    // No meta-object of its own, so look by the C++ type rather than through qobject_cast.
    for (QObject* child : hub.children()) {
        if (auto* existing = dynamic_cast<GamesController*>(child)) return *existing;
    }
    return *new GamesController(hub);
}

// History is loaded during construction, so the history page shows stored entries even before
// start() has run.
GamesController::GamesController(GameHub& hub)
    : QObject(&hub),
      hub_(hub),
      dialogs_(message_box_dialogs()),
      launchers_(LauncherMap::all_empty()),
      history_(hub.services().folder, system_clock()),
      tracker_(history_, system_clock()) {
    setObjectName("games_controller");
    history_.load();
}

// Only the snapshot worker is joined here; scan workers are detached and are never joined.
GamesController::~GamesController() {
    if (snapshot_thread_.joinable()) snapshot_thread_.join();
}

// Runs only once. It reads the launcher map, wires the add-folder and scan buttons if the page has
// them, starts cover polling, and schedules the cache load and the first periodic process refresh.
// That refresh then reschedules itself.
void GamesController::start() {
    if (started_) return;
    started_ = true;
    launchers_ = launcher_map_from_json(hub_.launchers());
    if (auto* button = hub_.findChild<QPushButton*>("action_add_folder")) {
        connect(button, &QPushButton::clicked, this, [this] { add_manual_folder(); });
    }
    if (auto* button = hub_.findChild<QPushButton*>("action_scan")) {
        connect(button, &QPushButton::clicked, this, [this] { start_scan(); });
    }
    cover_art().start_polling();
    hub_.schedule(LOAD_DELAY_MS, [this] { load_cache_then_scan(); });
    hub_.schedule(FIRST_REFRESH_MS, [this] { refresh_processes(true); });
}

bool GamesController::scan_permitted() const {
    const Json permission = hub_.settings().value("scan_permission");
    // Only a stored boolean true grants permission; a missing value or any other type counts as
    // not permitted.
    return permission.is_boolean() && permission.get<bool>();
}

bool GamesController::games_page_shown() const {
    // The last check fails when the list comes from an earlier build of the page, so work on a
    // stale list is skipped.
    return list_ && hub_.current_page() == "games" && list_->parent() == hub_.page();
}

// Rebuilds three vectors that run in step with games_ (uid, search key and tracked record at the
// same index). find_game, card_cover, render_games and the snapshot code index them by game index,
// so every replacement of games_ must go through here.
void GamesController::set_games(std::vector<Game> games) {
    games_ = std::move(games);
    const auto& platform = hub_.services().platform;
    uids_.clear();
    search_keys_.clear();
    tracked_.clear();
    uids_.reserve(games_.size());
    search_keys_.reserve(games_.size());
    tracked_.reserve(games_.size());
    for (const Game& game : games_) {
        uids_.push_back(game_uid(game, *platform.crypto, *platform.environment));
        search_keys_.push_back(search_key(game));
        tracked_.push_back({uids_.back(), game.title, game.launcher, image_name_of(game.exe_path)});
    }
}

// A linear search over the uids; it returns nullptr when no game matches. The pointer stays valid
// only until the next set_games.
const Game* GamesController::find_game(const std::string& uid) const {
    for (std::size_t i = 0; i < games_.size(); ++i) {
        if (uids_[i] == uid) return &games_[i];
    }
    return nullptr;
}

// ---- game list --------------------------------------------------------------------------------

void GamesController::load_cache_then_scan() {
    // When the hub's startup scan has already finished, its games and launchers are used as they
    // are and no scan is started. Games that cannot be parsed give an empty list.
    if (hub_.startup_scan_completed()) {
        set_games(games_from_json(hub_.games()).value_or(std::vector<Game>{}));
        launchers_ = launcher_map_from_json(hub_.launchers());
        if (games_page_shown()) apply_filter();
        hub_.status_var().set(hub_.startup_scan_message().empty()
                                  ? "Bereit: " + std::to_string(games_.size()) + " Spiele"
                                  : hub_.startup_scan_message());
        return;
    }
    std::vector<Game> stored = load_games_cache(hub_.services().folder);
    // Cached games whose install folder no longer exists are dropped before they are shown.
    std::erase_if(stored, [](const Game& game) { return !path_exists(game.install_dir); });
    set_games(std::move(stored));
    if (games_page_shown()) apply_filter();
    // Without permission only a status text is set, and the cached list stays as loaded.
    if (scan_permitted()) {
        start_scan();
    } else {
        hub_.status_var().set(
            "Automatischer Scan ist nicht erlaubt – Einstellung kann jederzeit geändert werden.");
    }
}

void GamesController::start_scan() {
    // Permission is asked first, even while a scan is running. A Yes is stored in the settings, so
    // later scans do not ask again.
    if (!scan_permitted()) {
        if (!dialogs_->ask_yes_no(&hub_,
                                  "Darf der Vopa Game Hub lokale Launcher- und Spieleordner durchsuchen?")) {
            hub_.status_var().set("Scan abgebrochen – keine Berechtigung.");
            return;
        }
        hub_.settings().set("scan_permission", true);
    }
    if (scanning_) return;
    // A copy of the job is taken so the worker holds it. When the hub has no scan job, nothing
    // starts and scanning_ stays false.
    const ScanJob job = hub_.services().scan;
    if (!job) return;
    scanning_ = true;
    hub_.status_var().set("Scanne lokale Launcher und Spiele …");
    auto slot = std::make_shared<ScanSlot>();
    // The scan may outlast the window; it holds only its own copies and the slot.
    std::thread([slot, job, settings = hub_.settings().snapshot()] {
        ScanResult result;
        bool ok = false;
        std::string error;
        try {
            // The progress callback does nothing. Any exception becomes an error text, and `ok` is
            // set only when the job returned.
            result = job(settings, [](int, const std::string&) {});
            ok = true;
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unbekannter Fehler";
        }
        std::lock_guard lock(slot->mutex);
        slot->ok = ok;
        slot->error = std::move(error);
        slot->result = std::move(result);
        slot->ready = true;
    }).detach();
    // The result is polled on the window thread through the hub's scheduler; each poll schedules
    // the next one until the slot is ready.
    hub_.schedule(SCAN_POLL_MS, [this, slot] { poll_scan(slot); });
}

void GamesController::poll_scan(std::shared_ptr<ScanSlot> slot) {
    {
        std::lock_guard lock(slot->mutex);
        if (!slot->ready) {
            hub_.schedule(SCAN_POLL_MS, [this, slot] { poll_scan(slot); });
            return;
        }
    }
    // scanning_ is reset whether or not the result is usable, so a failed scan does not block the
    // next one.
    scanning_ = false;
    std::optional<std::vector<Game>> found;
    // A failed job reports its error text. A job that returned data games_from_json rejects
    // reports "ungültiges Ergebnis". In both cases games_ and launchers_ stay unchanged.
    if (slot->ok) found = games_from_json(slot->result.games);
    if (!found) {
        hub_.status_var().set("Scan fehlgeschlagen: " +
                              (slot->ok ? std::string("ungültiges Ergebnis") : slot->error));
        return;
    }
    // On success the launchers are replaced before the games, the new list is written to the
    // cache, and the cards are redrawn only when the page is shown.
    launchers_ = launcher_map_from_json(slot->result.launchers);
    set_games(std::move(*found));
    save_games_cache(hub_.services().folder, games_);
    hub_.status_var().set("Scan fertig: " + std::to_string(games_.size()) + " Spiele erkannt");
    if (games_page_shown()) apply_filter();
}

void GamesController::add_manual_folder() {
    // Without scan permission the user may still allow this one folder only; a No ends the method
    // before the folder picker opens.
    const bool permitted = scan_permitted();
    if (!permitted &&
        !dialogs_->ask_yes_no(
            &hub_, "Du hast Ordner-Scans noch nicht erlaubt. Diesen ausgewählten Spieleordner lesen?")) {
        return;
    }
    const auto chosen = dialogs_->choose_folder(&hub_, "Spieleordner auswählen");
    if (!chosen) return;
    const auto& platform = hub_.services().platform;
    // The chosen folder is normalised before it is compared and stored, so it is stored only if
    // the same text is not already among the settings' manual folders.
    const std::string folder = norm_path(*chosen, *platform.environment);
    hub_.settings().update([&](Json& settings) {
        Json& folders = settings["manual_folders"];
        if (!folders.is_array()) folders = Json::array();
        for (const Json& known : folders) {
            if (known.is_string() && known.get<std::string>() == folder) return;
        }
        folders.push_back(folder);
    });
    // With permission a full scan is started instead. The settings snapshot it takes already
    // contains the folder stored above.
    if (permitted) {
        start_scan();
        return;
    }
    // Without permission only this folder is scanned, here on the window thread and with an empty
    // launcher map. Its games are appended to the current list, and the merged list is
    // de-duplicated by the same rules as a full scan before it is cached.
    Json only_this = Json::object();
    only_this["manual_folders"] = Json::array({folder});
    GameScanner scanner(only_this, LauncherMap::all_empty(), *platform.environment, *platform.registry);
    std::vector<Game> merged = games_;
    for (Game& game : scanner.scan_manual_folders())
        merged.push_back(std::move(game));
    set_games(dedupe(std::move(merged), *platform.environment));
    save_games_cache(hub_.services().folder, games_);
    apply_filter();
}

// ---- games page -------------------------------------------------------------------------------

void GamesController::set_search_text(const std::string& text) {
    // The text is kept even when the page is hidden; build_games_page puts it back into the search
    // field.
    search_text_ = text;
    if (games_page_shown()) apply_filter();
}

void GamesController::set_launcher(const std::string& name) {
    // A click on the launcher already selected, or one arriving while the page is not shown,
    // changes nothing. A new selection sends the list back to the top.
    if (!games_page_shown() || name == selected_launcher_) return;
    selected_launcher_ = name;
    recolour_filters();
    scroll_to_top_ = true;
    apply_filter();
}

void GamesController::recolour_filters() {
    const Palette& palette = hub_.palette();
    // The selected filter gets the accent background and the others the second panel colour; empty
    // button entries are skipped.
    for (const auto& [name, button] : filter_buttons_) {
        if (!button) continue;
        const bool selected = name == selected_launcher_;
        button->setStyleSheet(QString("QPushButton{background:%1;color:%2;border:none;padding:6px 9px;}"
                                      "QPushButton:pressed{background:%3;color:white;}")
                                  .arg(qstr(selected ? palette[Colour::ACCENT] : palette[Colour::PANEL_2]),
                                       qstr(palette[Colour::TEXT]), qstr(palette[Colour::ACCENT_HOVER])));
    }
}

void GamesController::apply_filter() {
    if (!list_) return;
    // filtered_ holds indices into games_, not copies; render_games uses them to look up each
    // card's tracked record.
    filtered_ = filter_games(games_, selected_launcher_, search_text_, search_keys_);
    hub_.count_var().set(count_text(filtered_.size()));
    render_games();
}

void GamesController::render_games() {
    if (!list_) return;
    // The scroll position is kept across a redraw unless set_launcher asked for the top. The flag
    // is used once.
    const double position = scroll_to_top_ ? 0.0 : list_->position();
    scroll_to_top_ = false;
    std::vector<bool> running(filtered_.size());
    for (std::size_t card = 0; card < filtered_.size(); ++card)
        running[card] = tracker_.is_running(tracked_[filtered_[card]]);
    list_->set_cards(&games_, filtered_, std::move(running));
    // Clearing the bound covers lets the first drawing of each card after this render bind its
    // cover again (see card_cover).
    covers_bound_.clear();
    const bool empty = filtered_.empty();
    if (empty_box_) {
        if (auto* label = empty_box_->findChild<QLabel*>()) {
            // The empty hint points to the settings and the add-folder button only while scanning
            // is not permitted.
            label->setText(scan_permitted() ? QStringLiteral("Keine Spiele gefunden.")
                                            : QStringLiteral("Keine Spiele gefunden. Erlaube den Scan in den "
                                                             "Einstellungen oder füge einen Ordner hinzu."));
        }
        empty_box_->setVisible(empty);
    }
    list_->setVisible(!empty);
    list_->restore(position);
}

void GamesController::build_games_page() {
    // Where the list stood when the page was last shown.
    const double kept_position = list_position_;
    QWidget* page = hub_.page();
    const Palette& palette = hub_.palette();
    const bool english = hub_.english();
    auto pick_text = [english](const char* de, const char* en) { return std::string(english ? en : de); };

    hub_.page_header(pick_text("Deine Spiele", "Your Games"));
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* header_margins =
        layout->count() > 0 ? qobject_cast<QVBoxLayout*>(layout->itemAt(0)->layout()) : nullptr;

    // Count on the left, search box on the right.
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 5, 0, 0);
    auto* count = new QLabel(page);
    count->setObjectName("games_count");
    count->setFont(ui_font(9));
    count->setStyleSheet(QString("color:%1;").arg(qstr(palette[Colour::MUTED])));
    QPointer<QLabel> guarded_count(count);
    // Listeners from earlier builds are dropped so old labels are not followed. The guarded
    // pointer skips updates once this label is gone.
    hub_.count_var().clear_listeners();
    hub_.count_var().follow([guarded_count](const std::string& text) {
        if (guarded_count) guarded_count->setText(qstr(text));
    });
    line->addWidget(count, 0, Qt::AlignBottom);
    line->addStretch(1);
    auto* search_box = new QFrame(page);
    search_box->setObjectName("search_box");
    search_box->setProperty("outline_colour", qstr(palette[Colour::BORDER]));
    search_box->setStyleSheet(
        QString("QFrame#search_box{background:%1;border-radius:8px;}").arg(qstr(palette[Colour::PANEL_2])));
    auto* search_row = new QHBoxLayout(search_box);
    search_row->setContentsMargins(10, 0, 10, 0);
    search_row->setSpacing(5);
    auto* glyph = new QLabel(QStringLiteral("⌕"), search_box);
    glyph->setFont(ui_font(13));
    glyph->setStyleSheet(QString("color:%1;background:transparent;").arg(qstr(palette[Colour::MUTED])));
    auto* field = new QLineEdit(search_box);
    field->setObjectName("games_search");
    field->setFont(ui_font(10));
    field->setFrame(false);
    field->setStyleSheet(QString("QLineEdit{color:%1;background:%2;border:none;padding:4px 0;}")
                             .arg(qstr(palette[Colour::TEXT]), qstr(palette[Colour::PANEL_2])));
    // The field is about 28 average characters wide in its own font.
    field->setFixedWidth(QFontMetrics(field->font()).averageCharWidth() * 28);
    // The stored text is set before textChanged is connected, so restoring it does not filter
    // again.
    field->setText(qstr(search_text_));
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString& text) { set_search_text(text.toStdString()); });
    search_row->addWidget(glyph);
    search_row->addWidget(field);
    line->addWidget(search_box);
    if (header_margins != nullptr) {
        header_margins->addLayout(line);
    } else {
        layout->addLayout(line);
    }

    // Filter bar.
    auto* filters = new QHBoxLayout;
    filters->setContentsMargins(26, 0, 26, 8);
    filters->setSpacing(5);
    filter_buttons_.clear();
    // The filter keys stay in their stored spelling as selection values and object names; only the
    // labels of "Alle" and "Manuell" are translated.
    for (std::string_view name : FILTER_LAUNCHERS) {
        std::string label(name);
        if (english && name == "Alle") label = "All";
        if (english && name == "Manuell") label = "Manual";
        auto* button = new QPushButton(button_text(label), page);
        button->setObjectName(qstr("filter_" + std::string(name)));
        button->setFont(ui_font(8, true));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, key = std::string(name)] { set_launcher(key); });
        filters->addWidget(button);
        filter_buttons_.emplace_back(std::string(name), button);
    }
    filters->addStretch(1);
    layout->addLayout(filters);
    recolour_filters();

    // The card list, or the empty box in its place.
    auto* list_margins = new QVBoxLayout;
    list_margins->setContentsMargins(18, 0, 18, 8);
    CardTexts texts;
    // The German texts come from CardTexts' defaults; only English replaces them.
    if (english) {
        texts.buttons = {"Play", "Stop", "Update", "Folder", "EXE"};
        texts.running = "● RUNNING";
        texts.ready = "● READY";
    }
    auto* list = new GameCardList(page, palette, &hub_.ui_busy(), texts);
    list->setObjectName("games_list");
    // Both list callbacks receive game indices, not card positions.
    list->set_on_action([this](std::size_t index, CardAction action) { on_card_action(index, action); });
    list->set_cover_source([this](std::size_t index) { return card_cover(index); });
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, list] {
        // A list from an earlier build may still emit scroll signals; only the current list writes
        // the position.
        if (list == list_) list_position_ = list->position();
    });
    auto* empty = new QFrame(page);
    empty->setObjectName("games_empty");
    empty->setStyleSheet(QString("QFrame#games_empty{background:%1;border:1px solid %2;}")
                             .arg(qstr(palette[Colour::PANEL]), qstr(palette[Colour::BORDER])));
    auto* empty_layout = new QVBoxLayout(empty);
    empty_layout->setContentsMargins(8, 35, 8, 35);
    auto* empty_label = new QLabel(empty);
    empty_label->setFont(ui_font(11));
    empty_label->setStyleSheet(
        QString("color:%1;background:transparent;border:none;").arg(qstr(palette[Colour::MUTED])));
    empty_label->setAlignment(Qt::AlignCenter);
    empty_label->setWordWrap(true);
    empty_layout->addWidget(empty_label);
    // The empty box starts hidden; render_games decides which of the two is visible.
    empty->hide();
    list_margins->addWidget(empty, 0, Qt::AlignTop);
    list_margins->addWidget(list, 1);
    layout->addLayout(list_margins, 1);
    // list_ and empty_box_ must be set before apply_filter, which returns at once without a list.
    list_ = list;
    empty_box_ = empty;
    apply_filter();
    // Only a position above zero is restored, so a fresh start stays at the top.
    if (kept_position > 0) list_->restore(kept_position);
}

CoverArt& GamesController::cover_art() {
    // Created on first use with this controller as parent, then reused.
    if (cover_art_ != nullptr) return *cover_art_;
    HubServices& services = hub_.services();
    cover_art_ =
        new CoverArt(this, hub_.settings(), hub_.ui_busy(),
                     std::make_shared<const ArtworkProvider>(hub_.settings(), services.folder.path(ART_DIR),
                                                             services.hosts, services.platform));
    // When a cover arrives, every game whose uid matches is redrawn by its game index.
    cover_art_->set_on_cover([this](const std::string& uid) {
        if (!list_) return;
        for (std::size_t i = 0; i < uids_.size(); ++i) {
            if (uids_[i] == uid) list_->update_game(i);
        }
    });
    return *cover_art_;
}

const QPixmap* GamesController::card_cover(std::size_t game_index) {
    // An index outside the list gets no cover.
    if (game_index >= games_.size()) return nullptr;
    const std::string& uid = uids_[game_index];
    // A card drawn again (scrolling, hover) shows what it has; only the first drawing after a render
    // binds, so a game without a cover is not asked for over and over.
    const bool first_drawing = covers_bound_.insert(uid).second;
    // Example: the first drawing after a render calls bind for the uid; scrolling the card away
    // and back then only calls shown, until the next render clears covers_bound_.
    return first_drawing ? cover_art().bind(uid, games_[game_index]) : cover_art().shown(uid);
}

// ---- card actions -----------------------------------------------------------------------------

void GamesController::on_card_action(std::size_t game_index, CardAction action) {
    // Indices outside the current list are ignored.
    if (game_index >= games_.size()) return;
    const Game game = games_[game_index];  // an action may replace the list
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

void GamesController::show_outcome(const ActionOutcome& outcome) {
    // An empty status leaves the status line as it was. An error opens a warning box when the
    // outcome is marked as a warning, and an error box otherwise.
    if (!outcome.status.empty()) hub_.status_var().set(outcome.status);
    if (outcome.error.empty()) return;
    if (outcome.warning) {
        dialogs_->warning(&hub_, outcome.error);
    } else {
        dialogs_->error(&hub_, outcome.error);
    }
}

void GamesController::play_game(const Game& game) {
    const auto& platform = hub_.services().platform;
    // Each action builds its GameActions with the current platform and launcher map, so a launcher
    // map replaced by a scan is used at once.
    const ActionOutcome outcome =
        GameActions(*platform.shell, platform.processes.get(), launchers_).play(game);
    if (outcome.open_session) {
        // The session uid is computed from the game the same way set_games computes it.
        tracker_.open_game_session(game_uid(game, *platform.crypto, *platform.environment), game.title,
                                   game.launcher);
    }
    show_outcome(outcome);
}

void GamesController::stop_game(const Game& game) {
    const auto& platform = hub_.services().platform;
    const ActionOutcome outcome =
        GameActions(*platform.shell, platform.processes.get(), launchers_).stop(game);
    // When the stop asks for it, one extra refresh that is not periodic follows after
    // STOP_REFRESH_MS, so the card's running state updates without waiting for the next period.
    if (outcome.refresh_soon) hub_.schedule(STOP_REFRESH_MS, [this] { refresh_processes(false); });
    show_outcome(outcome);
}

void GamesController::update_game(const Game& game) {
    const auto& platform = hub_.services().platform;
    show_outcome(GameActions(*platform.shell, platform.processes.get(), launchers_).update(game));
}

void GamesController::open_game_folder(const Game& game) {
    const auto& platform = hub_.services().platform;
    show_outcome(GameActions(*platform.shell, platform.processes.get(), launchers_).open_folder(game));
}

void GamesController::run_exe(const Game& game) {
    const auto& platform = hub_.services().platform;
    show_outcome(GameActions(*platform.shell, platform.processes.get(), launchers_).run_exe(game));
}

// ---- process tracking -------------------------------------------------------------------------

void GamesController::refresh_processes(bool periodic) {
    // While the UI is busy or a snapshot is still being taken, the refresh is retried later with
    // the same `periodic` flag, so the periodic chain is not lost and no second one is added.
    if (hub_.ui_busy().busy() || refresh_inflight_) {
        hub_.schedule(BUSY_RETRY_MS, [this, periodic] { refresh_processes(periodic); });
        return;
    }
    refresh_inflight_ = true;
    // refresh_inflight_ is cleared only once the poll has seen the slot ready, so this join waits
    // for a worker that has already handed over its result.
    if (snapshot_thread_.joinable()) snapshot_thread_.join();  // the previous worker has finished
    auto slot = std::make_shared<SnapshotSlot>();
    platform::ProcessTable* table = hub_.services().platform.processes.get();
    // The worker only reads the process table. A missing table gives an empty name set.
    snapshot_thread_ = std::thread([slot, table] {
        std::unordered_set<std::string> names;
        try {
            if (table != nullptr) names = running_image_names(table->image_snapshot());
        } catch (...) {
            names.clear();  // a failed snapshot reads as if nothing ran
        }
        std::lock_guard lock(slot->mutex);
        slot->names = std::move(names);
        slot->ready = true;
    });
    // The first look comes after QUEUE_FIRST_LOOK_MS, and later looks every QUEUE_POLL_MS until
    // the worker is done.
    hub_.schedule(QUEUE_FIRST_LOOK_MS, [this, slot, periodic] { poll_snapshot(slot, periodic); });
}

void GamesController::poll_snapshot(std::shared_ptr<SnapshotSlot> slot, bool periodic) {
    std::unordered_set<std::string> names;
    {
        std::lock_guard lock(slot->mutex);
        if (!slot->ready) {
            hub_.schedule(QUEUE_POLL_MS, [this, slot, periodic] { poll_snapshot(slot, periodic); });
            return;
        }
        names = std::move(slot->names);
    }
    // The next periodic refresh is scheduled only after this snapshot is applied, so at most one
    // periodic step is ever pending.
    refresh_inflight_ = false;
    apply_snapshot(std::move(names));
    if (periodic) hub_.schedule(REFRESH_PERIOD_MS, [this] { refresh_processes(true); });
}

void GamesController::apply_snapshot(std::unordered_set<std::string> names) {
    // The tracker is always updated; only redrawing the cards waits for an idle UI.
    tracker_.apply_snapshot(std::move(names), tracked_, tracked_apps_);
    // Cards change only while the user is not scrolling or dragging; a later snapshot corrects them.
    const bool cards_may_change = !hub_.ui_busy().busy();
    if (list_ && cards_may_change) {
        for (std::size_t card = 0; card < list_->card_count(); ++card) {
            const std::size_t index = list_->game_index(card);
            if (index < tracked_.size()) list_->set_running(card, tracker_.is_running(tracked_[index]));
        }
    }
    // Listeners are told whether the cards were updated this time.
    for (const auto& listener : snapshot_listeners_)
        listener(cards_may_change);
}

bool GamesController::is_game_running(const Game& game) const {
    // The answer comes from the running image names alone, matched by the exe's image name rather
    // than by the game's tracked record.
    return tracker_.is_running_image(image_name_of(game.exe_path));
}

void GamesController::finalize_sessions() {
    tracker_.finalize();
}

void GamesController::add_history(const std::string& title, const std::string& launcher, double duration_s,
                                  const std::string& kind, const std::string& url,
                                  const std::optional<std::string>& started_at) {
    history_.add(title, launcher, duration_s, kind, url, started_at);
}

// A non-empty kiosk game name wins; otherwise the tracker names the current game from the tracked
// records.
std::string GamesController::current_game_name() const {
    if (kiosk_game_name_) {
        if (std::string kiosk = kiosk_game_name_(); !kiosk.empty()) return kiosk;
    }
    return tracker_.current_name(tracked_, tracked_apps_);
}

// ---- history page -----------------------------------------------------------------------------

void GamesController::build_history_page() {
    QWidget* page = hub_.page();
    const Palette& palette = hub_.palette();
    const bool english = hub_.english();
    // The header text follows the language, but the total line and the placeholder title below
    // stay German.
    hub_.page_header(english ? "History" : "Verlauf",
                     english ? "See how long games, apps, mini-games, websites and media were used."
                             : "Wie lange Spiele, Apps, Mini-Games, Webseiten und Medien genutzt wurden.");
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* margins = new QVBoxLayout;
    margins->setContentsMargins(18, 0, 18, 10);
    auto* frame = new ScrollFrame(page, &hub_.ui_busy(), palette[Colour::BG]);
    frame->setObjectName("history_list");
    margins->addWidget(frame, 1);
    layout->addLayout(margins, 1);

    auto* column = new QVBoxLayout(frame->inner());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const Json& entries = history_.entries();
    // With no entries only a placeholder is shown, and the method returns before the summary.
    if (entries.empty()) {
        auto* none =
            new QLabel(qstr(english ? "No history yet." : "Noch kein Verlauf vorhanden."), frame->inner());
        none->setObjectName("history_empty");
        none->setFont(ui_font(11));
        none->setStyleSheet(
            QString("color:%1;background:%2;").arg(qstr(palette[Colour::MUTED]), qstr(palette[Colour::BG])));
        none->setContentsMargins(0, 40, 0, 40);
        column->addWidget(none);
        column->addStretch(1);
        return;
    }
    // A missing or non-string value gives "".
    auto text_of = [](const Json& entry, const char* key) {
        auto it = entry.find(key);
        return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // A missing or non-numeric duration counts as zero.
    auto duration_of = [](const Json& entry) {
        auto it = entry.find("duration");
        return it != entry.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    // The total adds up every object entry, not only the rows shown below.
    double total = 0;
    for (const Json& entry : entries) {
        if (entry.is_object()) total += duration_of(entry);
    }
    const QString box_style =
        QString("QFrame{background:%1;border:1px solid %2;} QLabel{border:none;background:transparent;}")
            .arg(qstr(palette[Colour::PANEL]), qstr(palette[Colour::BORDER]));
    auto* summary = new QFrame(frame->inner());
    summary->setObjectName("history_total");
    summary->setStyleSheet(box_style);
    auto* summary_row = new QHBoxLayout(summary);
    summary_row->setContentsMargins(14, 12, 14, 12);
    auto* total_label = new QLabel(qstr("Gesamte erfasste Nutzungszeit: " + fmt_duration(total)), summary);
    total_label->setFont(ui_font(12, true));
    total_label->setStyleSheet(QString("color:%1;").arg(qstr(palette[Colour::TEXT])));
    summary_row->addWidget(total_label);
    auto* summary_margins = new QVBoxLayout;
    summary_margins->setContentsMargins(8, 6, 8, 6);
    summary_margins->addWidget(summary);
    column->addLayout(summary_margins);

    // At most 250 rows are shown, newest first, taken from the end of the list. Example: with 300
    // entries rows for the last 250 are built, while the total still covers all 300.
    constexpr std::size_t ROWS = 250;
    std::size_t shown = 0;
    for (auto it = entries.rbegin(); it != entries.rend() && shown < ROWS; ++it, ++shown) {
        // A non-object entry still gets a row, shown as "Unbekannt" with empty launcher and time
        // and a zero duration.
        const Json entry = it->is_object() ? *it : Json::object();
        auto* row = new QFrame(frame->inner());
        row->setObjectName("history_row");
        row->setStyleSheet(box_style);
        auto* row_layout = new QHBoxLayout(row);
        row_layout->setContentsMargins(12, 10, 12, 10);
        std::string title = text_of(entry, "title");
        if (title.empty()) title = "Unbekannt";
        auto* title_label = new QLabel(qstr(title), row);
        title_label->setFont(ui_font(10, true));
        title_label->setStyleSheet(QString("color:%1;").arg(qstr(palette[Colour::TEXT])));
        // The end time is shown when present, and the start time otherwise.
        std::string when = text_of(entry, "ended_at");
        if (when.empty()) when = text_of(entry, "started_at");
        auto* detail = new QLabel(
            qstr(text_of(entry, "launcher") + "  •  " + fmt_duration(duration_of(entry)) + "  •  " + when),
            row);
        detail->setFont(ui_font(8));
        detail->setStyleSheet(QString("color:%1;").arg(qstr(palette[Colour::MUTED])));
        row_layout->addWidget(title_label, 1);
        row_layout->addWidget(detail);
        auto* row_margins = new QVBoxLayout;
        row_margins->setContentsMargins(8, 4, 8, 4);
        row_margins->addWidget(row);
        column->addLayout(row_margins);
    }
    // The final stretch keeps the rows packed at the top of the scroll frame.
    column->addStretch(1);
}

}  // namespace vopa::games
