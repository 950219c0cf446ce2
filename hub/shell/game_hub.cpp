// The hub's frameless main window.
#include "hub/shell/game_hub.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "common/log.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/i18n/translator.h"
#include "hub/shell/edge_resize.h"
#include "hub/shell/page_kit.h"
#include "hub/shell/setup_dialogs.h"
#include "hub/shell/shell_rules.h"
#include "hub/shell/shell_texts.h"
#include "hub/shell/style.h"
#include "hub/shell/title_bar.h"
#include "hub/shell/ui_busy.h"
#include "hub/shell/widget_styles.h"
#include "hub/shell/window_fit.h"
#include "hub/theme/live_theme.h"
#include "hub/theme/theme_values.h"

namespace vopa {

// The status text starts empty and gets the READY text once the stored language is known in
// `base_start`.
GameHub::GameHub(HubServices& services)
    : services_(services), ui_busy_(new UiBusy(this)), status_var_(std::string()) {
    setObjectName("GameHub");
    setWindowTitle(qstr(APP_NAME));
}

// `prepend` reverses the order of the children. The QPointers become null for any child already
// deleted along with an earlier one, and deleting null does nothing, so no child is deleted twice.
GameHub::~GameHub() {
    // Feature controllers are non-widget children that may run worker threads reading the settings
    // and services held here; end them (newest first) while those still exist, not in ~QObject.
    QList<QPointer<QObject>> owned;
    for (QObject* child : children()) {
        if (!child->isWidgetType()) owned.prepend(child);
    }
    for (const QPointer<QObject>& child : owned)
        delete child.data();
}

// `base_start` runs inside the composition's start sequence. A close asked for while the start was
// still running (see `on_close`) is carried out once the start has finished.
bool GameHub::start() {
    services_.composition.start_sequence.run([this](GameHub&) { base_start(); }, *this);
    if (start_cancelled_) return false;
    started_ = true;
    if (close_requested_) on_close();
    return true;
}

void GameHub::base_start() {
    // 1. The window: hidden, frameless, 1440x860 at the system's default place.
    apply_app_icon(this, services_.program_folder);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The window fits the screen's free area (a 1366x768 laptop included) and can be resized from
    // its edges.
    const QRect available = available_area();
    // `restore_geometry_` starts as the fitted size at the top-left of the free area, until a
    // remembered geometry or `toggle_maximize` replaces it.
    const WindowFit fit = fit_window({START_WIDTH, START_HEIGHT}, {MIN_WIDTH, MIN_HEIGHT}, available);
    resize(fit.size);
    setMinimumSize(fit.minimum);
    restore_geometry_ = QRect(available.topLeft(), fit.size);
    // Parented to the window, so it is one of the non-widget children ended in the destructor.
    // Edge resizing is off while the hub is maximised by `toggle_maximize`.
    new EdgeResize(this, [this] { return !maximized_; });

    // 2. Settings, saved at once so a first start leaves the complete file and the new identity.
    services_.folder.ensure_exists();
    settings_ = std::make_unique<LiveSettings>(services_.settings_store, services_.settings_store.load());
    settings_->save();

    // The size and place of the last run, when they still fit a screen.
    const Json remembered = settings_->value(WINDOW_GEOMETRY);
    if (auto geometry = remembered_geometry(remembered, minimumSize(), available)) {
        setGeometry(*geometry);
        restore_geometry_ = *geometry;
    }
    // Only a JSON object whose "maximized" is exactly true counts; a missing key or any other type
    // leaves the window unmaximised.
    const bool start_maximized = remembered.is_object() && remembered.value("maximized", false) == true;

    // Theme and interface language of the stored settings, before any page or dialog is built.
    palette_ = theme::palette_for(theme::theme_values(settings_->snapshot()));
    theme::apply_application_palette(palette_);
    i18n::set_active_language(settings_->get(LANGUAGE));
    status_var_.set(translated(texts::READY));
    paint_background(this, palette_[Colour::BG]);

    // 3. First run: wizard, then (when allowed) the first scan.
    if (!settings_->value(SETUP_COMPLETE).is_boolean() || !settings_->value(SETUP_COMPLETE).get<bool>()) {
        // The start also ends here when the wizard finished but a close came in meanwhile.
        // `start_cancelled_` then makes `start()` answer false.
        if (!run_first_run() || close_requested_) {
            start_cancelled_ = true;
            return;
        }
    }

    // 5.-8. Page state and the interface.
    current_page_ = first_page();
    services_.composition.build_ui.run([this](GameHub&) { base_build_ui(); }, *this);
    theme::scrub_outlines(this);

    // 11. Show and raise.
    show();
    // Called after the remembered geometry is applied, so `toggle_maximize` keeps that geometry as
    // the one to restore.
    if (start_maximized) toggle_maximize();
    raise();
    activateWindow();
}

bool GameHub::run_first_run() {
    const Json current = settings_->snapshot();
    // An empty or missing USERNAME falls back to the system's user name.
    auto username = services_.platform.environment->get("USERNAME");
    SetupWizard wizard(
        this, current, username && !username->empty() ? *username : services_.platform.system->user_name(),
        services_.platform.system->locale_name(), palette_, services_.composition.setup_wizard_finish);
    wizard.exec();
    // A wizard without a result counts as cancelled.
    if (!wizard.result()) return false;
    // The scan dialog and the window are built in the language chosen there.
    i18n::set_active_language(wizard.chosen_language());
    status_var_.set(translated(texts::READY));
    // Each key of the result overwrites the same key in the settings; keys the wizard did not
    // return keep their values.
    settings_->update([&](Json& map) {
        for (const auto& [key, value] : wizard.result()->items())
            map[key] = value;
    });
    // The base step does nothing, so only the hooks registered for first run act here.
    services_.composition.first_run.run([](GameHub&) {}, *this);
    return true;
}

void GameHub::base_build_ui() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    titlebar_ = new TitleBar(this, ui_busy_,
                             {[this] { minimize_window(); }, [this] { toggle_maximize(); },
                              [this] { on_close(); }, [this] { return maximized_; }});
    // A display name that is not a string shows as an empty label.
    const Json name = settings_->value(DISPLAY_NAME);
    titlebar_->user_label()->setText(qstr(name.is_string() ? name.get<std::string>() : ""));
    root->addWidget(titlebar_);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(build_sidebar());
    content_ = new QWidget(this);
    paint_background(content_, palette_[Colour::BG]);
    auto* content_layout = new QVBoxLayout(content_);
    content_layout->setContentsMargins(0, 0, 0, 0);
    content_layout->setSpacing(0);
    notice_area_ = new QVBoxLayout;
    notice_area_->setContentsMargins(0, 0, 0, 0);
    notice_area_->setSpacing(0);
    content_layout->addLayout(notice_area_);
    // Banners are made for notices added before this build, since `add_notice` only stores them
    // while `notice_area_` is null.
    for (const Notice& notice : notices_)
        show_notice_banner(notice.id);
    body->addWidget(content_, 1);
    root->addLayout(body, 1);
    root->addWidget(build_footer());
    // The first page is shown on every build, also in `rebuild_shell`, which then moves on to the
    // page it was asked for.
    show_page(first_page());
}

QWidget* GameHub::build_sidebar() {
    auto* sidebar = new QWidget(this);
    paint_background(sidebar, palette_[Colour::SIDEBAR]);
    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(0, 20, 0, 14);
    column->setSpacing(0);

    auto* brand = new QLabel(QStringLiteral("VOPA"), sidebar);
    brand->setFont(ui_font(18, true));
    brand->setStyleSheet(styles::text(palette_[Colour::ACCENT]));
    brand->setContentsMargins(18, 0, 0, 0);
    auto* subtitle = new QLabel(QStringLiteral("GAME HUB"), sidebar);
    subtitle->setFont(ui_font(12, true));
    subtitle->setStyleSheet(styles::text(palette_[Colour::TEXT]));
    subtitle->setContentsMargins(18, 0, 0, 18);
    column->addWidget(brand);
    column->addWidget(subtitle);

    nav_ = new QVBoxLayout;
    nav_->setContentsMargins(10, 0, 10, 0);
    nav_->setSpacing(1);
    for (const PageEntry& page : services_.composition.pages) {
        auto* entry = new QPushButton(button_text(nav_label(page)), sidebar);
        // The object name "nav_<key>" is how `set_page_badge` and `mark_current_page` find the
        // entry later.
        entry->setObjectName(qstr("nav_" + std::string(page.key.name)));
        entry->setFont(ui_font(10));
        entry->setCursor(Qt::PointingHandCursor);
        entry->setStyleSheet(styles::sidebar_entry(palette_, page.key == current_page_));
        connect(entry, &QPushButton::clicked, this, [this, key = page.key] { show_page(key); });
        nav_->addWidget(entry);
    }
    column->addLayout(nav_);
    column->addStretch(1);

    auto* actions = new QVBoxLayout;
    actions->setContentsMargins(10, 0, 10, 0);
    actions->setSpacing(3);
    const QString action_style = styles::flat_button(palette_[Colour::PANEL_2], palette_[Colour::TEXT],
                                                     palette_[Colour::ACCENT], "white", "8px 10px");
    for (const SidebarAction& entry : services_.composition.sidebar_actions) {
        const std::string label = translated(entry.label);
        const std::string text = entry.icon.empty() ? label : entry.icon + " " + label;
        auto* action = new QPushButton(button_text(text), sidebar);
        action->setObjectName(qstr("action_" + entry.key));
        action->setFont(ui_font(9, true));
        action->setCursor(Qt::PointingHandCursor);
        action->setStyleSheet(action_style);
        // An action without a `run` function leaves its button doing nothing when clicked.
        connect(action, &QPushButton::clicked, this, [this, run = entry.run] {
            if (run) run(*this);
        });
        actions->addWidget(action);
    }
    column->addLayout(actions);
    // 215 pixels, or wider where a label of the interface language needs it, also as the current entry
    // (bold, behind its accent bar), so no entry is cut when it becomes the current one.
    int widest = 0;
    // Each entry is measured in its current style (bold, with the accent bar) and then given its
    // own style back. Example: a widest entry of 230 plus margins 10 + 10 gives 250, which beats
    // the 215-pixel default.
    for (int i = 0; i < nav_->count(); ++i) {
        auto* entry = qobject_cast<QPushButton*>(nav_->itemAt(i)->widget());
        if (entry == nullptr) continue;
        const QString normal = entry->styleSheet();
        entry->setStyleSheet(styles::sidebar_entry(palette_, true));
        widest = std::max(widest, entry->sizeHint().width());
        entry->setStyleSheet(normal);
    }
    const QMargins nav_margins = nav_->contentsMargins();
    sidebar->setFixedWidth(std::max(
        {SIDEBAR_WIDTH, sidebar->sizeHint().width(), widest + nav_margins.left() + nav_margins.right()}));
    return sidebar;
}

// The label is the icon, two spaces and the translated text, then three spaces and the badge if
// there is one.
std::string GameHub::nav_label(const PageEntry& page) const {
    const std::string text = translated(page.label);
    std::string label = page.icon.empty() ? text : page.icon + "  " + text;
    if (auto badge = page_badges_.find(page.key.name); badge != page_badges_.end())
        label += "   " + badge->second;
    return label;
}

// An empty badge removes the page's badge. The entry's text is replaced in place without
// rebuilding the sidebar, and nothing changes on screen while the sidebar does not exist.
void GameHub::set_page_badge(PageKey page_key, const std::string& badge) {
    if (badge.empty()) {
        page_badges_.erase(page_key.name);
    } else {
        page_badges_[page_key.name] = badge;
    }
    for (const PageEntry& page : services_.composition.pages) {
        if (page.key != page_key) continue;
        if (auto* entry = findChild<QPushButton*>(qstr("nav_" + std::string(page_key.name))))
            entry->setText(button_text(nav_label(page)));
    }
}

void GameHub::set_indicator(const std::string& key, const std::string& text, Colour colour,
                            const std::string& tooltip) {
    // Empty text removes the indicator with that key, and the same key with new text replaces it.
    if (text.empty()) {
        indicators_.erase(key);
    } else {
        indicators_[key] = Indicator{text, colour, tooltip};
    }
    show_indicators();
}

void GameHub::show_indicators() {
    // Before the footer exists the indicators are only stored; `build_footer` shows them.
    if (indicator_row_ == nullptr) return;
    clear_layout(indicator_row_);
    for (const auto& [key, indicator] : indicators_) {
        auto* label = new QLabel(qstr(indicator.text), indicator_row_->parentWidget());
        label->setObjectName(qstr("indicator_" + key));
        label->setFont(ui_font(8));
        label->setStyleSheet(styles::text(palette_[indicator.colour]));
        if (!indicator.tooltip.empty()) label->setToolTip(qstr(indicator.tooltip));
        indicator_row_->addWidget(label);
    }
}

QWidget* GameHub::build_footer() {
    auto* footer = new QWidget(this);
    footer->setFixedHeight(28);
    paint_background(footer, CHROME_DARK);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 5, 12, 5);
    const QString muted = styles::text(palette_[Colour::MUTED]);
    auto* status = new QLabel(footer);
    status->setObjectName("status_line");
    status->setFont(ui_font(8));
    status->setStyleSheet(muted);
    auto* version = new QLabel(qstr("v" + std::string(APP_VERSION)), footer);
    version->setFont(ui_font(8));
    version->setStyleSheet(muted);
    row->addWidget(status, 1);
    indicator_row_ = new QHBoxLayout;
    indicator_row_->setSpacing(14);
    row->addLayout(indicator_row_);
    row->addSpacing(14);
    row->addWidget(version);
    show_indicators();
    QPointer<QLabel> guarded(status);
    // Listeners are cleared first, so a rebuilt footer does not leave a listener for the label it
    // replaced. The guard keeps text from reaching a deleted label.
    status_var_.clear_listeners();
    status_var_.follow([guarded](const std::string& text) {
        if (guarded) guarded->setText(qstr(text));
    });
    return footer;
}

void GameHub::add_notice(NoticeText text) {
    // Ids only grow and are never reused, so a banner's close button removes exactly its own
    // notice.
    const int id = next_notice_id_++;
    notices_.push_back(Notice{id, std::move(text)});
    if (notice_area_ != nullptr) show_notice_banner(id);
}

// Each notice's text is produced now, at the time of the call.
std::vector<std::string> GameHub::notices() const {
    std::vector<std::string> texts;
    for (const Notice& notice : notices_)
        texts.push_back(notice.text());
    return texts;
}

void GameHub::show_notice_banner(int id) {
    const auto notice =
        std::find_if(notices_.begin(), notices_.end(), [id](const Notice& n) { return n.id == id; });
    // An id that is no longer in the list (already closed) gets no banner.
    if (notice == notices_.end()) return;
    auto* banner = new QFrame(content_);
    banner->setObjectName("notice");
    banner->setStyleSheet(QStringLiteral("QFrame#notice{background:%1;border-left:4px solid %2;}")
                              .arg(qstr(palette_[Colour::PANEL_2]), qstr(palette_[Colour::YELLOW])));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(16, 10, 12, 10);
    auto* label = new QLabel(qstr(notice->text()), banner);
    label->setObjectName("notice_text");
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(ui_font(9));
    label->setStyleSheet(styles::text(palette_[Colour::TEXT]));
    auto* close = new QPushButton(button_text(translated(texts::CLOSE_NOTICE)), banner);
    close->setObjectName("notice_close");
    close->setCursor(Qt::PointingHandCursor);
    close->setFont(ui_font(9, true));
    close->setStyleSheet(styles::flat_button(palette_[Colour::PANEL], palette_[Colour::TEXT],
                                             palette_[Colour::ACCENT], "white", "6px 12px"));
    row->addWidget(label, 1);
    row->addWidget(close, 0, Qt::AlignTop);
    connect(close, &QPushButton::clicked, this, [this, banner, id] {
        // The notice leaves the list as well, so a rebuilt shell does not show it again.
        std::erase_if(notices_, [id](const Notice& n) { return n.id == id; });
        banner->hide();
        banner->deleteLater();
    });
    notice_area_->addWidget(banner);
}

void GameHub::show_page(PageKey key) {
    services_.composition.show_page.run([this](GameHub&, PageKey k) { base_show_page(k); }, *this, key);
}

void GameHub::refresh_page(PageKey key) {
    // Pages other than the current one are left alone.
    if (current_page_ == key) show_page(key);
}

PageKey GameHub::first_page() const {
    const auto& pages = services_.composition.pages;
    // With no pages registered this answers an empty key.
    return pages.empty() ? PageKey{} : pages.front().key;
}

// The old page is replaced before building, so the new page is built into a fresh `page_`. Only
// the first entry with the key is built, and a key matching no entry leaves the page empty.
void GameHub::base_show_page(PageKey key) {
    current_page_ = key;
    mark_current_page();
    clear_page();
    for (const PageEntry& entry : services_.composition.pages) {
        if (entry.key != key) continue;
        if (entry.build) {
            entry.build(*this);
        } else {
            // A page whose feature is not there yet: its header and a short note instead of nothing.
            vopa::page_header(page_, palette_, translated(entry.label));
            auto* note = new QLabel(i18n::translated_q(texts::EMPTY_PAGE), page_);
            note->setObjectName("empty_page");
            note->setFont(ui_font(11));
            note->setStyleSheet(styles::text(palette_[Colour::MUTED]));
            note->setContentsMargins(26, 10, 26, 0);
            page_->layout()->addWidget(note);
            static_cast<QVBoxLayout*>(page_->layout())->addStretch(1);
        }
        break;
    }
}

void GameHub::mark_current_page() {
    if (nav_ == nullptr) return;
    for (int i = 0; i < nav_->count(); ++i) {
        auto* entry = qobject_cast<QPushButton*>(nav_->itemAt(i)->widget());
        if (entry == nullptr) continue;
        // The entry matches by its "nav_<key>" name, and the "current" property is set alongside
        // the restyle.
        const bool current = entry->objectName() == qstr("nav_" + std::string(current_page_.name));
        entry->setProperty("current", current);
        entry->setStyleSheet(styles::sidebar_entry(palette_, current));
    }
}

QRect GameHub::available_area() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    // The primary screen's free area, without the taskbar, or an empty rectangle when there is no
    // screen.
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void GameHub::clear_page() {
    // `deleteLater` lets a click handler inside the old page call `show_page` without deleting the
    // widget it is still running in.
    if (page_ != nullptr) {
        page_->hide();
        page_->deleteLater();
    }
    page_ = new QWidget(content_);
    page_->setObjectName("page");
    paint_background(page_, palette_[Colour::BG]);
    auto* layout = new QVBoxLayout(page_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    content_->layout()->addWidget(page_);
}

QWidget* GameHub::page_header(const std::string& title, const std::string& subtitle) {
    return vopa::page_header(page_, palette_, title, subtitle);
}

QPushButton* GameHub::action_button(QWidget* parent, const std::string& text, std::function<void()> command,
                                    bool primary, bool danger) {
    return vopa::action_button(parent, palette_, text, std::move(command), primary, danger);
}

void GameHub::apply_palette(const Palette& next) {
    // The old palette is passed to `recolour` together with the new one.
    const Palette before = palette_;
    palette_ = next;
    theme::apply_application_palette(palette_);
    theme::recolour(this, before, palette_);
}

void GameHub::rebuild_shell(PageKey page_key) {
    try {
        // Every other visible top-level window is closed first, then the layout and all child
        // widgets are deleted. Non-widget children such as feature controllers are kept.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible()) window->close();
        }
        delete layout();
        QList<QPointer<QWidget>> widgets;
        for (QObject* child : children()) {
            if (child->isWidgetType()) widgets.append(static_cast<QWidget*>(child));
        }
        for (const QPointer<QWidget>& widget : widgets)
            delete widget.data();
        // These pointers would dangle after the deletes and are checked against null elsewhere
        // (for example in `mark_current_page` and `base_close`), so they are cleared before the
        // rebuild.
        titlebar_ = nullptr;
        nav_ = nullptr;
        content_ = nullptr;
        page_ = nullptr;
        services_.composition.build_ui.run([this](GameHub&) { base_build_ui(); }, *this);
        // The rebuild already showed the first page, so only a different page needs showing.
        if (page_key != first_page()) show_page(page_key);
    } catch (...) {
        // A failed rebuild is logged and not passed on.
        log::error("window", "the window could not be rebuilt: " + log::current_exception_text());
    }
}

void GameHub::minimize_window() {
    // A frameless window cannot be minimised to the taskbar everywhere: give it its frame back first;
    // it becomes frameless again when it is restored.
    frame_restore_pending_ = true;
    setWindowFlag(Qt::FramelessWindowHint, false);
    showMinimized();
}

void GameHub::bring_to_front() {
    // Does nothing once the hub is closing.
    if (closing_) return;
    if (isMinimized()) showNormal();
    QWidget* front = QApplication::activeModalWidget();  // the setup wizard or an open question
    if (front == nullptr) {
        if (!isVisible()) return;  // still starting: the window shows itself when it is ready
        front = this;
    }
    front->raise();
    front->activateWindow();
}

void GameHub::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !frame_restore_pending_) return;
    if (windowState() & Qt::WindowMinimized) return;
    frame_restore_pending_ = false;
    QPointer<GameHub> self(this);
    // `setWindowFlag` hides the window, so it is shown again after the flag is set. The 20 ms
    // delay lets the restore finish first.
    QTimer::singleShot(20, this, [self] {
        if (!self) return;
        self->setWindowFlag(Qt::FramelessWindowHint, true);
        self->show();
    });
}

// Maximising is done by hand through the geometry rather than through the window state. The
// geometry before it is kept for the way back.
void GameHub::toggle_maximize() {
    if (!maximized_) {
        restore_geometry_ = geometry();
        QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
        setGeometry(screen->geometry());  // the whole screen, taskbar included
        maximized_ = true;
    } else {
        setGeometry(restore_geometry_);
        maximized_ = false;
    }
    if (titlebar_ != nullptr) titlebar_->show_maximized(maximized_);
}

void GameHub::on_close() {
    if (!started_) {
        // The start is still waiting for a first-run dialog: answer it as cancelled and end there.
        close_requested_ = true;
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        return;
    }
    if (closing_) return;
    // `closing_` makes later calls return at once, and `closeEvent` accepts from then on.
    closing_ = true;
    services_.composition.close_sequence.run([this](GameHub&) { base_close(); }, *this);
}

void GameHub::base_close() {
    // Geometry is saved only once the interface exists. A maximised window stores its pre-maximise
    // rectangle together with the flag.
    if (settings_ && titlebar_ != nullptr)
        settings_->set(WINDOW_GEOMETRY,
                       geometry_json(maximized_ ? restore_geometry_ : geometry(), maximized_));
    hide();
    deleteLater();
}

void GameHub::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    // A window-system close is refused here and goes through `on_close` and the close sequence
    // instead.
    event->ignore();
    on_close();
}

void GameHub::schedule(int delay_ms, std::function<void()> work) {
    QPointer<GameHub> self(this);
    QTimer::singleShot(delay_ms, this, [self, work = std::move(work)] {
        // Work is skipped if the hub is gone or closing, and any exception it throws is logged and
        // swallowed.
        if (!self || self->closing_) return;
        try {
            work();
        } catch (...) {
            // An error inside a timer never ends the hub.
            log::error("window", "a scheduled task failed: " + log::current_exception_text());
        }
    });
}

}  // namespace vopa
