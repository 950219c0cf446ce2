// The apps page and what its cards do.
#include "hub/apps/ui/apps_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/text.h"
#include "hub/apps/app_rules.h"
#include "hub/apps/app_settings.h"
#include "hub/apps/apps_texts.h"
#include "hub/apps/ui/apps_module.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/time_format.h"
#include "hub/i18n/translator.h"
#include "hub/platform/host_system.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/page_kit.h"
#include "hub/shell/style.h"
#include "hub/shell/ui_busy.h"
#include "hub/shell/widget_styles.h"
#include "hub/theme/live_theme.h"

namespace vopa::apps {

namespace {

// The file picker's filters for "+ App hinzufügen": Windows lists programs first; elsewhere a program has
// no suffix, so every file comes first.
std::string program_filters() {
    const std::string programs = translated(texts::FILTER_PROGRAMS) + " (*.exe)";
    return platform::WINDOWS_HOST ? programs + ";;" + translated(texts::FILTER_ALL_FILES) + " (*.*)"
                                  : translated(texts::FILTER_ALL_FILES) + " (*)" + ";;" + programs;
}

}  // namespace

AppsPage::AppsPage(AppLibrary& library, sessions::ProcessWatch& watch) : library_(library), watch_(watch) {
    library_.on_changed([this] {
        refresh_keys();
        if (shown()) render();
    });
    watch_.on_snapshot_applied([this](bool cards_may_change) { on_snapshot(cards_may_change); });
}

AppsPage::~AppsPage() = default;

void AppsPage::attach(GameHub& hub) {
    hub_ = &hub;
    std::error_code error;
    std::filesystem::create_directories(hub.services().folder.path(APP_ICON_DIR), error);
    // A child of the window: its worker ends with the window.
    icons_ = new AppIcons(&hub, hub.services().folder.path(APP_ICON_DIR), *hub.services().platform.exe_icons,
                          hub.services().window);
    icons_->set_on_icon([this](const std::string& uid) {
        if (!list_) return;
        const auto& uids = library_.uids();
        for (std::size_t i = 0; i < uids.size(); ++i) {
            if (uids[i] == uid) list_->update_app(i);
        }
    });
    icons_->start_polling();
    library_.load_at_start(hub.settings().get(SCAN_PERMISSION));
    const Json level = hub.settings().value(apps::APP_SCAN_LEVEL);
    const bool scanned = level.is_number() && level.get<double>() >= SCAN_LEVEL;
    if (hub.settings().get(SCAN_PERMISSION) && !scanned)
        hub.schedule(SILENT_SCAN_DELAY_MS, [this] { scan_apps(true); });
}

void AppsPage::detach() {
    hub_ = nullptr;
}

bool AppsPage::shown() const {
    return hub_ != nullptr && list_ && hub_->current_page() == apps::APPS_PAGE &&
           list_->parent() == hub_->page();
}

void AppsPage::set_status(const std::string& text) {
    if (hub_ != nullptr) hub_->status_var().set(text);
}

void AppsPage::show_outcome(const AppOutcome& outcome) {
    if (!outcome.status.empty()) set_status(outcome.status);
    if (outcome.error.empty() || hub_ == nullptr) return;
    if (outcome.warning) {
        hub_->dialogs().warning(hub_, outcome.error);
    } else {
        hub_->dialogs().error(hub_, outcome.error);
    }
}

void AppsPage::refresh_keys() {
    keys_.clear();
    keys_.reserve(library_.apps().size());
    for (const AppRecord& app : library_.apps())
        keys_.push_back(search_text(app.name + "\n" + app.target()));
}

// ---- the list ---------------------------------------------------------------------------------

void AppsPage::set_search_text(const std::string& text) {
    search_text_ = text;
    if (shown()) render();
}

void AppsPage::set_category(const std::string& german) {
    category_ = german;
    if (shown()) render();
}

void AppsPage::render() {
    if (!list_ || hub_ == nullptr) return;
    const double position = list_->position();
    if (keys_.size() != library_.apps().size()) refresh_keys();
    const SearchText needle = search_text(trim(search_text_));
    const auto& apps = library_.apps();
    // Visible apps grouped by category in table order, library order inside a group.
    std::array<std::vector<std::size_t>, CATEGORY_COUNT> groups;
    for (std::size_t i = 0; i < apps.size(); ++i) {
        if (!needle.folded.empty() && !search_matches(keys_[i], needle)) continue;
        const std::string_view category = effective_category(apps[i]);
        if (category_ != ALL_CATEGORIES && category != category_) continue;
        groups[category_position(category)].push_back(i);
    }
    visible_.clear();
    std::vector<AppRow> rows;
    std::vector<bool> running;
    for (std::size_t c = 0; c < CATEGORY_COUNT; ++c) {
        if (groups[c].empty()) continue;
        rows.push_back({translated(CATEGORIES[c].name), -1});
        running.push_back(false);
        for (std::size_t index : groups[c]) {
            visible_.push_back(index);
            rows.push_back({{}, static_cast<int>(index)});
            running.push_back(library_.is_running(index));
        }
    }
    icons_bound_.clear();
    list_->set_rows(&library_.apps(), std::move(rows), std::move(running));
    const bool empty = visible_.empty();
    if (empty_label_) empty_label_->setVisible(empty);
    list_->setVisible(!empty);
    list_->restore(position);
}

const QPixmap* AppsPage::card_icon(std::size_t index) {
    if (!icons_ || index >= library_.apps().size()) return nullptr;
    const std::string& uid = library_.uid_of(index);
    // Only the first drawing after a render asks: an app without an icon is not asked for over and over.
    const bool first = icons_bound_.insert(uid).second;
    return first ? icons_->bind(uid, library_.apps()[index]) : icons_->shown(uid);
}

void AppsPage::on_snapshot(bool cards_may_change) {
    if (!list_ || !cards_may_change) return;
    for (std::size_t row = 0; row < list_->row_count(); ++row) {
        const int index = list_->row(row).app_index;
        if (index >= 0) list_->set_running(row, library_.is_running(static_cast<std::size_t>(index)));
    }
}

void AppsPage::build(GameHub& hub) {
    hub_ = &hub;
    const double kept_position = list_position_;
    hub.page_header(translated(texts::APPS_TITLE), translated(texts::APPS_SUBTITLE));
    create_search_line(hub);
    create_category_bar(hub);
    create_card_list(hub);
    render();
    if (kept_position > 0) list_->restore(kept_position);
}

// Search box and the two buttons on the right, below the header's texts.
void AppsPage::create_search_line(GameHub& hub) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* header_margins =
        layout->count() > 0 ? qobject_cast<QVBoxLayout*>(layout->itemAt(0)->layout()) : nullptr;

    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 5, 0, 0);
    line->setSpacing(3);
    line->addStretch(1);
    const SearchBox search = search_box(page, palette, 24, search_text_,
                                        [this](const std::string& text) { set_search_text(text); });
    search.box->setObjectName("apps_search_box");
    search.field->setObjectName("apps_search");
    line->addWidget(search.box);
    line->addSpacing(8);
    auto* add = hub.action_button(
        page, translated(texts::ADD_APP), [this] { add_manual_app(); }, true);
    add->setObjectName("apps_add");
    auto* detect = hub.action_button(page, translated(texts::DETECT_APPS), [this] { scan_apps(false); });
    detect->setObjectName("apps_detect");
    for (QPushButton* button : {add, detect}) {
        button->setFont(ui_font(9, true));
        line->addWidget(button);
    }
    if (header_margins != nullptr) {
        header_margins->addLayout(line);
    } else {
        layout->addLayout(line);
    }
}

void AppsPage::create_category_bar(GameHub& hub) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    // Category bar.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(26, 0, 26, 6);
    bar->setSpacing(2);
    // Each button: the category's stored name (the filter) and what it shows.
    std::vector<std::pair<std::string, std::string>> buttons{
        {std::string(ALL_CATEGORIES), translated(texts::ALL)}};
    for (const Category& category : CATEGORIES)
        buttons.emplace_back(category.german, translated(category.name));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(button_text(buttons[i].second), page);
        button->setObjectName(qstr("apps_category_" + std::to_string(i)));
        button->setFont(ui_font(8, true));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(styles::flat_button(palette[Colour::PANEL_2], palette[Colour::TEXT],
                                                  palette[Colour::ACCENT_HOVER], "white", "6px 8px"));
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, name = buttons[i].first] { set_category(name); });
        bar->addWidget(button);
    }
    bar->addStretch(1);
    layout->addLayout(bar);
}

// The list, or the empty line in its place.
void AppsPage::create_card_list(GameHub& hub) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* list_margins = new QVBoxLayout;
    list_margins->setContentsMargins(18, 0, 18, 10);
    auto* empty = new QLabel(i18n::translated_q(texts::NO_APPS), page);
    empty->setObjectName("apps_empty");
    empty->setFont(ui_font(11));
    empty->setStyleSheet(styles::text(palette[Colour::MUTED], palette[Colour::BG]));
    empty->setAlignment(Qt::AlignCenter);
    empty->setContentsMargins(0, 35, 0, 35);
    empty->hide();
    auto* list = new AppCardList(page, palette, &hub.ui_busy());
    list->setObjectName("apps_list");
    connect_card_list(list);
    list_margins->addWidget(empty, 0, Qt::AlignTop);
    list_margins->addWidget(list, 1);
    layout->addLayout(list_margins, 1);
    list_ = list;
    empty_label_ = empty;
}

void AppsPage::connect_card_list(AppCardList* list) {
    list->set_on_action([this](std::size_t index, AppAction action) { on_action(index, action); });
    list->set_icon_source([this](std::size_t index) { return card_icon(index); });
    QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [this, list] {
        if (list == list_) list_position_ = list->position();
    });
}

// ---- scanning and adding ----------------------------------------------------------------------

void AppsPage::scan_apps(bool silent) {
    if (hub_ == nullptr || library_.scanning()) return;
    if (!hub_->settings().get(SCAN_PERMISSION)) {
        if (silent) return;
        // Yes scans this once; the permission setting stays as it is.
        if (!hub_->dialogs().ask_yes_no(hub_, translated(texts::ASK_SCAN))) return;
    }
    const bool started = library_.start_scan([this](const AppLibrary::ScanEnd& end) {
        if (hub_ == nullptr) return;
        if (end.ok) {
            hub_->settings().update([](Json& settings) {
                write_setting(settings, apps::APP_SCAN_LEVEL, SCAN_LEVEL);
                write_setting(settings, apps::LAST_APP_SCAN, now_iso());
            });
        }
        set_status(end.status);
    });
    if (started) set_status(translated(texts::SCANNING));
}

void AppsPage::add_manual_app() {
    if (hub_ == nullptr) return;
    const auto chosen = hub_->dialogs().choose_file(hub_, translated(texts::CHOOSE_APP), program_filters());
    if (!chosen) return;
    const std::string path = norm_path(*chosen, *hub_->services().platform.environment);
    if (library_.has_program(path)) {
        hub_->dialogs().information(hub_, translated(texts::ALREADY_STORED));
        return;
    }
    const std::string preset = stem_of(file_name_of(path));
    const auto typed =
        hub_->dialogs().ask_text(hub_, std::string(APP_NAME), translated(texts::ASK_NAME), preset);
    if (!typed) return;
    const std::string name(trim(*typed));
    const AppRecord& added = library_.add_manual(name.empty() ? preset : name, path);
    set_status(texts::added(added.name));
}

// ---- card actions -----------------------------------------------------------------------------

void AppsPage::on_action(std::size_t index, AppAction action) {
    switch (action) {
        case AppAction::Start:
            launch_app(index);
            break;
        case AppAction::Stop:
            stop_app(index);
            break;
        case AppAction::Folder:
            open_app_folder(index);
            break;
        case AppAction::Remove:
            remove_app(index);
            break;
    }
}

void AppsPage::launch_app(std::size_t index) {
    if (hub_ == nullptr || index >= library_.apps().size()) return;
    show_outcome(library_.launch(library_.uid_of(index)));
}

void AppsPage::stop_app(std::size_t index) {
    if (hub_ == nullptr || index >= library_.apps().size()) return;
    show_outcome(library_.stop(library_.uid_of(index)));
}

void AppsPage::open_app_folder(std::size_t index) {
    if (hub_ == nullptr || index >= library_.apps().size()) return;
    show_outcome(library_.open_folder(library_.uid_of(index)));
}

void AppsPage::remove_app(std::size_t index) {
    if (hub_ == nullptr || index >= library_.apps().size()) return;
    // The uid is taken now: the list may change while the question is open.
    const std::string uid = library_.uid_of(index);
    const std::string name =
        library_.apps()[index].name.empty() ? translated(texts::UNNAMED) : library_.apps()[index].name;
    if (!hub_->dialogs().ask_yes_no(hub_, texts::ask_remove(name))) return;
    if (library_.remove(uid)) set_status(texts::removed(name));
}

}  // namespace vopa::apps
