// The phone companion in the hub window.
#include "hub/phone/ui/phone_feature.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/log.h"
#include "hub/extensions/composition.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/file_bytes.h"
#include "hub/phone/phone_access.h"
#include "hub/phone/phone_addresses.h"
#include "hub/phone/phone_handler.h"
#include "hub/phone/phone_pages.h"
#include "hub/phone/phone_server.h"
#include "hub/phone/phone_settings.h"
#include "hub/phone/phone_texts.h"
#include "hub/phone/ui/phone_module.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/theme/live_theme.h"

namespace vopa::phone {

namespace {

// Wait after the start sequence ran before the silent autostart; it is only scheduled when the
// window was built and the enabled setting is on.
constexpr int AUTOSTART_DELAY_MS = 450;
// Period of the timer's publishing while the server runs; each finished phone action also
// publishes at once, between ticks.
constexpr int PUBLISH_INTERVAL_MS = 1000;

// Bytes of app_icon.png in the given folder, or an empty string when the file is absent or reading
// throws; the exception is only logged, so a missing icon does not stop the core from being built.
std::string read_icon(const std::filesystem::path& folder) {
    try {
        return read_file_bytes(folder / "app_icon.png").value_or(std::string());
    } catch (...) {
        log::info("phone", "app icon not read: " + log::current_exception_text());
        return {};
    }
}

// Lives on the window thread: ensure_core builds the access state and request handler once,
// start_mobile_web_hub adds the server and the publish timer, and the server's threads reach back
// only through post_action and the snapshots in board_.
class HubPhoneFeature final : public PhoneFeature {
  public:
    HubPhoneFeature(Composition& composition, PhoneLinks links)
        : composition_(composition), links_(std::move(links)) {}

    // Returns true at once when a server already runs. The code is renewed, hub_ set and a first
    // snapshot published before the server starts, so its first request finds a snapshot; the
    // enabled flag and port are written only after start returns, so a failed start leaves the
    // settings as they were.
    bool start_mobile_web_hub(GameHub& hub, bool silent) override {
        if (server_ && server_->running()) return true;
        try {
            ensure_core(hub);
            const int port = port_from_setting(hub.settings().value(phone::MOBILE_WEB_PORT));
            access_->renew();
            hub_ = &hub;
            publish(hub);
            // The server's own action callback drops the future, so those actions get no result
            // back; the handler gets post_action through its config and keeps the future.
            server_ = std::make_unique<PhoneServer>(
                *handler_, board_, wall_clock_seconds,
                [this](PhoneAction action) { (void)post_action(std::move(action)); });
            server_->start("0.0.0.0", port);
            hub.settings().update([port](Json& map) {
                write_setting(map, MOBILE_WEB_ENABLED, true);
                write_setting(map, MOBILE_WEB_PORT, port);
            });
            // url_ takes the first address, the one ranked best; create_address_rows lists the
            // rest.
            addresses_ = reachable_addresses(platform::ipv4_addresses());
            url_ = address_url(addresses_.front());
        } catch (const std::exception& error) {
            // Only the server is dropped: access_, handler_ and hub_ remain, so the next start
            // reuses the same core and just renews the code.
            server_.reset();
            log::warning("phone", std::string("server not started: ") + error.what());
            if (!silent) QMessageBox::critical(&hub, qstr(APP_NAME), qstr(texts::start_failed(error.what())));
            return false;
        }
        start_publishing(hub);
        hub.status_var().set(texts::server_running(url_));
        rebuild_if_shown(hub);
        return true;
    }

    // With persist false, as on closing, the enabled setting stays true so the next launch starts
    // the server again; access_ and handler_ survive for a later start.
    void stop_mobile_web_hub(GameHub& hub, bool persist) override {
        if (publish_timer_) publish_timer_->stop();
        release_waiting();
        try {
            if (server_) server_->stop();
        } catch (...) {
            log::warning("phone", "server did not stop cleanly: " + log::current_exception_text());
        }
        server_.reset();
        if (persist) hub.settings().set(phone::MOBILE_WEB_ENABLED, false);
        url_.clear();
        // Clears the code while keeping the access object; start_mobile_web_hub renews one again.
        if (access_) access_->clear_code();
        hub.status_var().set(translated(texts::SERVER_STOPPED));
        rebuild_if_shown(hub);
    }

    // Does nothing while the server is stopped, so a code is only made for a running server;
    // afterwards the hub is sent to the mobile page.
    void new_code(GameHub& hub) override {
        if (!running() || !access_) return;
        access_->renew();
        hub.status_var().set(translated(texts::NEW_CODE_MADE));
        hub.show_page(phone::MOBILE_PAGE);
    }

    // Each call builds a whole new snapshot and only then hands it to board_, so no other thread
    // can reach it while it is being filled; the timer and each action call this on the window
    // thread.
    void publish(GameHub& hub) override {
        auto snapshot = std::make_shared<PhoneSnapshot>();
        snapshot->version = std::string(APP_VERSION);
        const Json name = hub.settings().value(DISPLAY_NAME);
        // Strings are taken as they are; any other non-null value is stored as its JSON text, e.g.
        // the number 42 becomes "42", and null leaves the name unset.
        if (!name.is_null()) snapshot->display_name = name.is_string() ? name.get<std::string>() : name.dump();
        snapshot->lan_only = hub.settings().get(phone::MOBILE_WEB_LAN_ONLY);
        if (links_.games) snapshot->games = links_.games();
        if (links_.apps) snapshot->apps = links_.apps();
        if (links_.online_games) snapshot->online_games = links_.online_games();
        if (links_.web_library) snapshot->web_library = links_.web_library();
        if (links_.history) {
            // Only the tail the state carries is copied.
            const Json history = links_.history();
            if (history.is_array()) {
                // Copies at most the last STATE_HISTORY_LIMIT entries: if the limit were 100, 250
                // entries would start copying at 150 and keep 150 to 249; a shorter array is
                // copied from 0, and a non-array history is skipped.
                const std::size_t first =
                    history.size() > STATE_HISTORY_LIMIT ? history.size() - STATE_HISTORY_LIMIT : 0;
                for (std::size_t i = first; i < history.size(); ++i) snapshot->history.push_back(history[i]);
            }
        }
        snapshot->icon_png = icon_png_;
        // run calls the given renderer through whatever wrappers modules added, so the
        // rounded-style module's wrapper receives this page's markup through next and returns the
        // styled version.
        snapshot->login_page = composition_.phone_login_markup.run([](GameHub&) { return render_login_page(); }, hub);
        snapshot->phone_page = composition_.phone_page_markup.run(
            [](GameHub& inner) {
                const Palette& palette = inner.palette();
                return render_phone_page({palette[Colour::BG], palette[Colour::PANEL], palette[Colour::PANEL_2],
                                          palette[Colour::TEXT], palette[Colour::MUTED], palette[Colour::BORDER],
                                          palette[Colour::ACCENT], palette[Colour::ACCENT_HOVER]});
            },
            hub);
        board_.publish(std::move(snapshot));
    }

    // Works whether or not the server runs, creating the core first if needed; when stopped the
    // fresh code is cleared at once, and the next start renews it again.
    void rotate_access(GameHub& hub, std::size_t token_bytes) override {
        ensure_core(hub);
        access_->renew(token_bytes);
        if (!running()) access_->clear_code();
    }

    // upper_bound with value < order places the new section after all sections of equal order:
    // with orders 20, 30, 30, 40, a new 30 goes after the second 30, so equal orders keep the
    // order they were added in.
    void add_page_section(int order, PageSection build) override {
        const auto place = std::upper_bound(sections_.begin(), sections_.end(), order,
                                            [](int value, const auto& section) { return value < section.first; });
        sections_.insert(place, {order, std::move(build)});
    }

    void set_trusted_device_check(TrustedDeviceCheck check) override { trusted_check_ = std::move(check); }
    void set_public_address_source(std::function<std::string()> source) override {
        public_address_ = std::move(source);
    }
    std::string public_address() const override { return public_address_ ? public_address_() : std::string(); }
    std::vector<PhoneLogin> present_logins() const override {
        return access_ ? access_->present(wall_clock_seconds()) : std::vector<PhoneLogin>();
    }

    void rebuild_if_shown(GameHub& hub) override { hub.refresh_page(MOBILE_PAGE); }

    bool running() const override { return server_ && server_->running(); }
    std::string code() const override { return access_ && running() ? access_->code() : std::string(); }
    std::string url() const override { return url_; }
    // 0 when no server object exists, as before the first start, after a stop or after a failed
    // start.
    int port() const override { return server_ ? server_->port() : 0; }

    void build_page(GameHub& hub);
    // Called on close: hub_ becomes null, so timer ticks and already posted tasks stop touching
    // the hub.
    void after_close() { hub_ = nullptr; }
    // The steps of build_page().
    QFrame* create_home_card(GameHub& hub, QWidget* parent);
    void create_start_hint(GameHub& hub, QFrame* home, QVBoxLayout* box);
    void create_address_rows(GameHub& hub, QFrame* home, QVBoxLayout* box, const QFont& mono);
    void create_code_rows(GameHub& hub, QFrame* home, QVBoxLayout* box, const QFont& mono);
    void load_sections(GameHub& hub, QWidget* parent, QVBoxLayout* column);

  private:
    // Builds the core only on the first call, whether from start_mobile_web_hub or rotate_access;
    // later calls return at once, so the icon is read only then.
    void ensure_core(GameHub& hub) {
        if (access_) return;
        access_ = std::make_unique<PhoneAccess>(*hub.services().platform.crypto);
        TrustedDeviceCheck trusted;
        // The wrapper calls trusted_check_ through this, so a check replaced later takes effect;
        // but when no check is set at this point, the handler gets an empty one for good.
        if (trusted_check_) trusted = [this](std::string_view cookie) { return trusted_check_(cookie); };
        handler_ = std::make_unique<PhoneHandler>(
            *access_,
            HandlerConfig{links_.normalize_url, std::move(trusted),
                          [this] { return host_of_url(public_address()); },
                          [this](const PhoneAction& action) { return post_action(action); }},
            composition_.phone_routes);
        icon_png_ = read_icon(hub.services().program_folder);
        const SharedWindowQueue window = hub.services().window;
        // These callbacks only post to the window queue; the posted task checks that the feature
        // still lives and hub_ is set before touching the status line and page.
        access_->on_renewed_after_guessing([this, window, alive = lifetime_.token()] {
            window->post([this, alive] {
                if (alive.expired() || !hub_) return;
                hub_->status_var().set(translated(texts::CODE_REPLACED_AFTER_GUESSES));
                rebuild_if_shown(*hub_);
            });
        });
        access_->on_tunnel_locked([this, window, alive = lifetime_.token()] {
            window->post([this, alive] {
                if (alive.expired() || !hub_) return;
                hub_->status_var().set(translated(texts::TUNNEL_LOGIN_LOCKED));
                rebuild_if_shown(*hub_);
            });
        });
        // Set last: until the core exists post_action has no queue and returns a future whose
        // promise is dropped unfilled.
        window_ = window;
    }

    // The timer is created once, parented to the hub so it goes with it (publish_timer_ then reads
    // null), and restarted on each later start.
    void start_publishing(GameHub& hub) {
        if (!publish_timer_) {
            publish_timer_ = new QTimer(&hub);
            publish_timer_->setInterval(PUBLISH_INTERVAL_MS);
            // With the timer as context, the connection ends when the timer is deleted; hub_ is
            // checked because after_close may have cleared it.
            QObject::connect(publish_timer_, &QTimer::timeout, publish_timer_, [this] {
                if (hub_) publish(*hub_);
            });
        }
        publish_timer_->start();
    }

    // From a handler thread: the operation runs on the window thread, in arrival order; the future
    // gets its result once the snapshot after it is published. A result the window thread never
    // delivers (the server stopping first) leaves the phone's answer at "pending".
    std::future<ActionResult> post_action(PhoneAction action) {
        // The posted task holds the result strongly and waiting_ only weakly, so release_waiting
        // can settle a result still queued; whichever settles first wins and the other call does
        // nothing.
        auto waiting = std::make_shared<WaitingResult>();
        std::future<ActionResult> result = waiting->promise.get_future();
        if (!window_) return result;
        {
            std::lock_guard lock(waiting_mutex_);
            // An entry expires once its task ran and was destroyed, so pruning here keeps waiting_
            // down to results still in flight.
            std::erase_if(waiting_, [](const auto& weak) { return weak.expired(); });
            waiting_.push_back(waiting);
        }
        window_->post([this, alive = lifetime_.token(), waiting, action = std::move(action)] {
            if (alive.expired() || !hub_) return;
            ActionResult done;
            try {
                done = run_action(action);
            } catch (const std::exception& error) {
                log::warning("phone", std::string("action failed: ") + error.what());
                // A throwing action answers FAILED with the exception text; publish still follows
                // so the phone sees the state after the attempt.
                done = {Outcome::FAILED, error.what()};
            }
            publish(*hub_);
            waiting->settle(std::move(done));
        });
        return result;
    }

    // Answers every phone still waiting for a result with "pending", so the server's threads need not
    // wait for a window thread that is busy stopping them.
    void release_waiting() {
        // Holds the same mutex as post_action, so no result is added mid-loop; clearing drops only
        // weak references, and a task that runs later still settles its own result, which then has
        // no effect.
        std::lock_guard lock(waiting_mutex_);
        for (const auto& weak : waiting_) {
            if (const auto waiting = weak.lock()) waiting->settle({Outcome::PENDING, {}});
        }
        waiting_.clear();
    }

    // Game and app kinds pass action.id to their link and return its result; the online-game and
    // portal links return nothing, so those kinds answer STARTED whenever the link is set. A
    // missing link answers FAILED, as does a kind outside the listed cases.
    ActionResult run_action(const PhoneAction& action) {
        using Kind = PhoneAction::Kind;
        const auto call = [&action](const std::function<ActionResult(const std::string&)>& link) {
            return link ? link(action.id) : ActionResult{Outcome::FAILED, {}};
        };
        switch (action.kind) {
            case Kind::START_GAME:
                return call(links_.start_game);
            case Kind::STOP_GAME:
                return call(links_.stop_game);
            case Kind::START_APP:
                return call(links_.start_app);
            case Kind::STOP_APP:
                return call(links_.stop_app);
            case Kind::START_ONLINE_PC:
                if (!links_.start_online_game) return {Outcome::FAILED, {}};
                links_.start_online_game(action.item);
                return {Outcome::STARTED, {}};
            case Kind::PORTAL_PC:
                if (!links_.start_portal) return {Outcome::FAILED, {}};
                links_.start_portal();
                return {Outcome::STARTED, {}};
        }
        return {Outcome::FAILED, {}};
    }

    // One action's result for the answer that waits for it; settled once.
    struct WaitingResult {
        std::promise<ActionResult> promise;
        std::once_flag settled;
        void settle(ActionResult result) {
            // call_once makes a second settle a no-op instead of a second set_value, which would
            // throw.
            std::call_once(settled, [&] { promise.set_value(std::move(result)); });
        }
    };

    Composition& composition_;
    PhoneLinks links_;
    // Guards waiting_ only; post_action runs on the server's threads while release_waiting runs on
    // the window thread.
    std::mutex waiting_mutex_;
    std::vector<std::weak_ptr<WaitingResult>> waiting_;
    SnapshotBoard board_;
    std::unique_ptr<PhoneAccess> access_;
    std::unique_ptr<PhoneHandler> handler_;
    // Declared after access_, handler_ and board_, so it is destroyed before the objects it was
    // given references to.
    std::unique_ptr<PhoneServer> server_;
    SharedWindowQueue window_;
    // A QPointer, so it also reads null once the hub is destroyed, besides after_close.
    QPointer<GameHub> hub_;
    QPointer<QTimer> publish_timer_;
    std::string address_url(const std::string& address) const {
        return "http://" + address + ":" + std::to_string(port());
    }

    std::string url_;
    std::vector<std::string> addresses_;  // best first
    std::string icon_png_;
    std::vector<std::pair<int, PageSection>> sections_;  // by order
    TrustedDeviceCheck trusted_check_;
    std::function<std::string()> public_address_;
    // The last member, so it is destroyed first and every token already posted expires before the
    // other members go.
    Lifetime lifetime_;
};

QLabel* label(QWidget* parent, const std::string& text, const QFont& font, std::string_view colour,
              std::string_view background = {}) {
    auto* widget = new QLabel(qstr(text), parent);
    widget->setFont(font);
    widget->setStyleSheet(styles::text(colour, background));
    return widget;
}

// Runs through the page builder install_phone_feature registers; the home card comes first, then
// the added sections by order, and the final stretch keeps them at the top of the scroll area.
void HubPhoneFeature::build_page(GameHub& hub) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    hub.page_header(translated(texts::PAGE_TITLE), translated(texts::PAGE_SUBTITLE));
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* margins = new QVBoxLayout;
    margins->setContentsMargins(18, 0, 18, 10);
    auto* frame = new ScrollFrame(page, &hub.ui_busy(), palette[Colour::BG]);
    frame->setObjectName("mobile_scroll");
    margins->addWidget(frame, 1);
    layout->addLayout(margins, 1);
    auto* column = new QVBoxLayout(frame->inner());
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(12);

    column->addWidget(create_home_card(hub, frame->inner()));
    load_sections(hub, frame->inner(), column);
    column->addStretch(1);
}

// The card of the phone page's own: the server's state, and its address and login code while it runs.
QFrame* HubPhoneFeature::create_home_card(GameHub& hub, QWidget* parent) {
    const Palette& palette = hub.palette();
    auto* home = new QFrame(parent);
    home->setObjectName("mobile_home");
    theme::make_outlined_card(home, palette, palette[Colour::PANEL]);
    auto* box = new QVBoxLayout(home);
    box->setContentsMargins(16, 14, 16, 14);
    box->setSpacing(10);
    auto* title_row = new QHBoxLayout;
    title_row->setSpacing(0);
    title_row->addWidget(
        label(home, translated(texts::HOME_TITLE), ui_font(11, true), palette[Colour::TEXT]));
    // Read once: the card shows the state at build time, and start, stop and the access callbacks
    // call rebuild_if_shown to redraw it.
    const bool on = running();
    auto* state = label(home, translated(on ? texts::HOME_ACTIVE : texts::HOME_OFF), ui_font(11, true),
                        on ? palette[Colour::GREEN] : palette[Colour::MUTED]);
    state->setObjectName("mobile_state");
    title_row->addWidget(state);
    title_row->addStretch(1);
    box->addLayout(title_row);

    if (!on) {
        create_start_hint(hub, home, box);
    } else {
        QFont mono(QStringLiteral("Consolas"), 11, QFont::Bold);
        mono.setStyleHint(QFont::Monospace);
        create_address_rows(hub, home, box, mono);
        create_code_rows(hub, home, box, mono);
    }
    return home;
}

void HubPhoneFeature::create_start_hint(GameHub& hub, QFrame* home, QVBoxLayout* box) {
    const Palette& palette = hub.palette();
    auto* hint = label(home, translated(texts::HOME_HINT), ui_font(9), palette[Colour::MUTED]);
    hint->setWordWrap(true);
    box->addWidget(hint);
    QPushButton* start = hub.action_button(home, translated(texts::HOME_START),
                                           [this, &hub] { start_mobile_web_hub(hub, false); });
    start->setObjectName("mobile_start");
    start->setFont(ui_font(10, true));
    box->addWidget(start, 0, Qt::AlignLeft);
}

// The address phones open, and the others they may need.
void HubPhoneFeature::create_address_rows(GameHub& hub, QFrame* home, QVBoxLayout* box, const QFont& mono) {
    const Palette& palette = hub.palette();
    auto* address_row = new QFrame(home);
    address_row->setStyleSheet(styles::text(palette[Colour::TEXT], palette[Colour::PANEL_2]));
    auto* row = new QHBoxLayout(address_row);
    row->setContentsMargins(12, 8, 8, 8);
    // Copied by value into the button, so Copy copies the address shown on this card.
    const std::string address = url_;
    auto* address_label = label(address_row, address, mono, palette[Colour::TEXT], palette[Colour::PANEL_2]);
    address_label->setObjectName("mobile_url");
    address_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(address_label, 1);
    QPushButton* copy = hub.action_button(
        address_row, translated(texts::COPY), [&hub, address] { copy_to_clipboard(hub, address); }, true);
    copy->setObjectName("mobile_copy");
    row->addWidget(copy);
    box->addWidget(address_row);
    // The home network's address comes first; a phone on a VPN or another network may need one
    // of the others.
    if (addresses_.size() > 1) {
        std::string others;
        for (std::size_t i = 1; i < addresses_.size(); ++i)
            others += (i > 1 ? ", " : "") + address_url(addresses_[i]);
        auto* other_label =
            label(home, translated(texts::OTHER_ADDRESSES, {others}), ui_font(9), palette[Colour::MUTED]);
        other_label->setObjectName("mobile_other_addresses");
        other_label->setWordWrap(true);
        other_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        box->addWidget(other_label);
    }
}

// The code phones log in with, until the cloud box shows it beside the tunnel's address.
void HubPhoneFeature::create_code_rows(GameHub& hub, QFrame* home, QVBoxLayout* box, const QFont& mono) {
    const Palette& palette = hub.palette();
    auto* code_row = new QHBoxLayout;
    code_row->addWidget(
        label(home, translated(texts::CODE_LABEL), ui_font(10, true), palette[Colour::MUTED]));
    auto* code_label = label(home, access_ ? access_->code() : std::string(), mono, palette[Colour::TEXT]);
    code_label->setObjectName("mobile_code");
    code_row->addWidget(code_label);
    code_row->addStretch(1);
    QPushButton* renew =
        hub.action_button(home, translated(texts::NEW_CODE), [this, &hub] { new_code(hub); });
    renew->setObjectName("mobile_new_code");
    code_row->addWidget(renew);
    box->addLayout(code_row);
    if (access_ && access_->renewed_after_guessing()) {
        auto* note =
            label(home, translated(texts::CODE_REPLACED_NOTE), ui_font(9, true), palette[Colour::YELLOW]);
        note->setObjectName("mobile_code_replaced");
        note->setWordWrap(true);
        box->addWidget(note);
    }
    if (access_ && access_->tunnel_locked()) {
        auto* note =
            label(home, translated(texts::TUNNEL_LOCKED_NOTE), ui_font(9, true), palette[Colour::YELLOW]);
        note->setObjectName("mobile_tunnel_locked");
        note->setWordWrap(true);
        box->addWidget(note);
        QPushButton* allow = hub.action_button(home, translated(texts::TUNNEL_ALLOW), [this, &hub] {
            // The rebuild redraws the card, so the note and this button go once tunnel_locked()
            // reads false.
            if (access_) access_->allow_tunnel_logins();
            rebuild_if_shown(hub);
        });
        allow->setObjectName("mobile_tunnel_allow");
        box->addWidget(allow, 0, Qt::AlignLeft);
    }
}

// The parts other features add to the page, in their order.
void HubPhoneFeature::load_sections(GameHub& hub, QWidget* parent, QVBoxLayout* column) {
    for (const auto& [order, section] : sections_) {
        if (QWidget* part = section(hub, parent)) column->addWidget(part);
    }
}

}  // namespace

void copy_to_clipboard(GameHub& hub, const std::string& text) {
    try {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(qstr(text));
        hub.status_var().set(translated(texts::COPIED));
    } catch (...) {
        log::warning("phone", "text not copied: " + log::current_exception_text());
    }
}

std::shared_ptr<PhoneFeature> install_phone_feature(Composition& composition, PhoneLinks links) {
    // Each hook lambda holds the shared feature, so it lives at least as long as the composition
    // keeps those hooks.
    auto feature = std::make_shared<HubPhoneFeature>(composition, std::move(links));
    composition.add_page_builder(MOBILE_PAGE, [feature](GameHub& hub) { feature->build_page(hub); });
    composition.start_sequence.wrap("phone", [feature](const auto& next, GameHub& hub) {
        // next runs first, so the window exists before the check; the start is delayed and silent,
        // so a failure at launch is only logged.
        next(hub);
        if (!hub.window_built() || !hub.settings().get(phone::MOBILE_WEB_ENABLED)) return;
        hub.schedule(AUTOSTART_DELAY_MS, [feature, &hub] { feature->start_mobile_web_hub(hub, true); });
    });
    composition.close_sequence.wrap("phone", [feature](const auto& next, GameHub& hub) {
        // Stopped before next so the hub still exists; persist false keeps the enabled setting for
        // the next launch, and after_close clears hub_ even when no server ran.
        if (feature->running()) feature->stop_mobile_web_hub(hub, false);
        feature->after_close();
        next(hub);
    });
    return feature;
}

}  // namespace vopa::phone
