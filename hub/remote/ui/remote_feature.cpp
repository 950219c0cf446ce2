/*
 * Wires the remote screen into the hub's start and close sequences, the phone server's routes and
 * the two pages. RemoteCore holds the capture and input backends, the session log and the
 * RemoteScreen. Server threads reach it only through remote(), which returns a pointer that keeps
 * the whole core alive. The Qt-side consent and badge live in RemoteWindowParts and are used only
 * on the window thread. start builds both parts, close releases the core under the mutex and shuts
 * the remote screen down, and each route looks the core up again per request, answering nothing
 * while there is none.
 */
#include "hub/remote/ui/remote_feature.h"

#include <QFrame>

#include "hub/foundation/data_folder.h"
#include "hub/phone/phone_exchange.h"
#include "hub/phone/phone_pages.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/platform/screen_backends.h"
#include "hub/remote/remote_assets.h"
#include "hub/remote/remote_screen.h"
#include "hub/remote/remote_texts.h"
#include "hub/remote/ui/remote_consent.h"
#include "hub/remote/ui/sharing_strip.h"
#include "hub/remote/ui/watch_badge.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/hub_services.h"

namespace vopa::remote {

inline constexpr std::string_view SESSION_LOG_FILE = "remote_sessions.json";
// This is the placeholder in the phone page markup that with_screen_section replaces with the
// screen section.
inline constexpr std::string_view SCREEN_MARKER = "<!--{{screen}}-->";

// What the server's threads may reach: no Qt, so whichever thread lets go last may end it.
struct RemoteCore {
    // Members are destroyed in reverse order, so `remote`, which holds references to the log, the
    // injector and the capture, is destroyed before them.
    std::unique_ptr<platform::ScreenCapture> capture;
    std::unique_ptr<platform::InputInjector> injector;
    std::unique_ptr<RemoteSessionLog> log;
    std::unique_ptr<RemoteScreen> remote;
};

// The window's side: made and ended on the window thread.
struct RemoteWindowParts {
    std::unique_ptr<RemoteConsent> consent;
    std::unique_ptr<WatchBadge> badge;
};

namespace {

// Aggregate initialisation: the fields must stay in the order LoginOrigin declares its members.
LoginOrigin origin_of(const phone::PhoneLogin& login) {
    return {login.trusted_device, login.device_name, login.tunnel, login.id, login.address};
}

}  // namespace

RemoteFeature::RemoteFeature(phone::PhoneFeature* phone) : phone_(phone) {}
RemoteFeature::~RemoteFeature() { close(); }

std::shared_ptr<RemoteScreen> RemoteFeature::remote() const {
    std::lock_guard lock(mutex_);
    if (!core_) return nullptr;
    // An aliasing pointer: it points at the RemoteScreen but shares ownership of the whole core. A
    // request holding it keeps the capture, the injector and the log alive even after close has
    // released core_.
    return {core_, core_->remote.get()};
}

// No lock is taken because window_parts_ is only set and reset on the window thread.
RemoteConsent* RemoteFeature::consent() const { return window_parts_ ? window_parts_->consent.get() : nullptr; }

const RemoteSessionLog* RemoteFeature::log() const {
    std::lock_guard lock(mutex_);
    // The raw pointer stays valid only while core_ holds the core, and only close, on the window
    // thread, releases it.
    return core_ ? core_->log.get() : nullptr;
}

void RemoteFeature::start(GameHub& hub) {
    auto core = std::make_shared<RemoteCore>();
    core->capture = platform::make_screen_capture();
    core->injector = platform::make_input_injector();
    DataFolder& folder = hub.services().folder;
    const auto log_path = folder.path(SESSION_LOG_FILE);
    // The save callback holds the DataFolder by reference, so the folder has to outlive the core
    // and any request still holding it.
    core->log = std::make_unique<RemoteSessionLog>(folder.load_json(log_path, Json::array()),
                                                   [&folder, log_path](const Json& data) { folder.save_json(log_path, data); });
    LiveSettings& settings = hub.settings();
    core->remote = std::make_unique<RemoteScreen>(
        *core->capture, *core->injector,
        [&settings](const AnySetting& setting) { return settings.value(setting); }, *core->log);
    auto parts = std::make_unique<RemoteWindowParts>();
    PresentLogins present;
    // Without a phone companion, `present` stays empty, and the consent dialog names nobody.
    if (phone_ != nullptr) {
        present = [phone = phone_] {
            std::vector<LoginOrigin> logins;
            for (const phone::PhoneLogin& login : phone->present_logins())
                logins.push_back(origin_of(login));
            return logins;
        };
    }
    parts->consent = std::make_unique<RemoteConsent>(hub, *core->remote, std::move(present));
    parts->badge = std::make_unique<WatchBadge>(hub, *parts->consent);
    window_parts_ = std::move(parts);
    // The window parts need no lock. core_ is published last, so a route finds the remote screen
    // only once the consent and the badge exist.
    std::lock_guard lock(mutex_);
    core_ = std::move(core);
}

void RemoteFeature::close() {
    std::shared_ptr<RemoteCore> core;
    {
        std::lock_guard lock(mutex_);
        // Moved out under the lock, so remote() returns nullptr to new requests at once. shut_down
        // then runs outside the lock, and server threads calling remote() do not wait for it.
        core = std::move(core_);
    }
    // The consent and the badge refer to the remote screen. The local `core` keeps it alive while
    // they are destroyed.
    window_parts_.reset();
    // The core itself is freed when the last request or stream holding remote() lets go of it.
    if (core) core->remote->shut_down();  // sharing off, streams and producer end
}

namespace {

void answer_with(PhoneExchange& exchange, RemoteAnswer answer) {
    phone::PhoneResponse response;
    response.status = answer.status;
    // Content-Type comes first, followed by the answer's own headers in their order.
    response.headers.emplace_back("Content-Type", std::move(answer.content_type));
    for (auto& header : answer.headers) response.headers.push_back(std::move(header));
    response.body = std::move(answer.body);
    exchange.response = std::move(response);
}

// A route whose answer needs the running remote screen; before the window started and after it
// closed the route is not there.
PhoneRoute remote_route(std::string method, std::string path, const std::shared_ptr<RemoteFeature>& feature,
                        std::function<void(RemoteScreen&, PhoneExchange&)> answer) {
    std::weak_ptr<RemoteFeature> weak = feature;
    // The route holds the feature weakly, so the composition's route list does not keep it alive.
    // With no feature or no core, exchange.response is left as it was.
    return {std::move(method), std::move(path), [weak, answer = std::move(answer)](PhoneExchange& exchange) {
                const std::shared_ptr<RemoteFeature> alive = weak.lock();
                const std::shared_ptr<RemoteScreen> remote = alive ? alive->remote() : nullptr;
                if (remote) answer(*remote, exchange);
            }};
}

void add_routes(Composition& composition, const std::shared_ptr<RemoteFeature>& feature) {
    composition.phone_routes.push_back(
        remote_route("GET", "/api/remote/status", feature, [](RemoteScreen& remote, PhoneExchange& exchange) {
            answer_with(exchange, remote.status_answer(origin_of(exchange.login)));
        }));
    composition.phone_routes.push_back(
        remote_route("GET", "/api/remote/frame.png", feature, [](RemoteScreen& remote, PhoneExchange& exchange) {
            answer_with(exchange, remote.frame_answer(origin_of(exchange.login)));
        }));
    composition.phone_routes.push_back(
        remote_route("POST", "/api/remote/input", feature, [](RemoteScreen& remote, PhoneExchange& exchange) {
            answer_with(exchange, remote.input_answer(exchange.request.body, origin_of(exchange.login)));
        }));
    composition.phone_routes.push_back(remote_route(
        "GET", "/api/remote/live.bin", feature,
        [feature_weak = std::weak_ptr<RemoteFeature>(feature)](RemoteScreen& remote,
                                                               PhoneExchange& exchange) {
            RemoteAnswer answer = remote.live_answer(origin_of(exchange.login));
            // Only a 200 gets a stream body; any other status goes out as an ordinary answer.
            const bool streaming = answer.status == 200;
            answer_with(exchange, std::move(answer));
            if (!streaming) return;
            // The stream holds the remote screen while it runs; the hub's close ends it first.
            // A revoked device, a new code or a logout ends it too.
            exchange.response.stream = [feature_weak, origin = origin_of(exchange.login),
                                        allowed = exchange.login_still_valid,
                                        format = stream_format(exchange.request.query_value("format"))](
                                           const phone::BodyWriter& write) {
                const std::shared_ptr<RemoteFeature> alive = feature_weak.lock();
                // `held` keeps the core alive for the whole of serve_stream.
                const std::shared_ptr<RemoteScreen> held = alive ? alive->remote() : nullptr;
                if (!held) return;
                held->serve_stream(
                    [&write](const std::uint8_t* data, std::size_t size) {
                        // write's result is passed back to serve_stream.
                        return write(reinterpret_cast<const char*>(data), size);
                    },
                    origin, allowed, format);
            };
        }));
}

// The phone page's screen section: the section's script, started on its tab.
std::string with_screen_section(std::string page) {
    // Only the first marker is replaced, and a page without one is returned unchanged.
    const std::size_t at = page.find(SCREEN_MARKER);
    if (at == std::string::npos) return page;
    std::string section = "<div id=\"screen-section\"></div>\n";
    section += phone::page_texts_block("screen-texts", texts::SCREEN_SECTION);
    section += "\n<script>\n";
    section += assets::screen_js();
    // The section is created once, then activated or deactivated on every 'vopa:tab' event
    // depending on whether its detail is 'screen'.
    section +=
        "\n(function () {\n"
        "  var section = VopaScreen.create(document.getElementById('screen-section'), {\n"
        "    toast: function (text) { if (window.vopaToast) window.vopaToast(text); },\n"
        "    texts: JSON.parse(document.getElementById('screen-texts').textContent)\n"
        "  });\n"
        "  document.addEventListener('vopa:tab', function (event) {\n"
        "    if (event.detail === 'screen') section.activate(); else section.deactivate();\n"
        "  });\n"
        "})();\n</script>";
    page.replace(at, SCREEN_MARKER.size(), section);
    return page;
}

}  // namespace

std::shared_ptr<RemoteFeature> install_remote_feature(Composition& composition, phone::PhoneFeature* phone) {
    auto feature = std::make_shared<RemoteFeature>(phone);
    composition.start_sequence.wrap("remote_screen", [feature](const auto& next, GameHub& hub) {
        // The earlier start steps run first, so the hub's settings and services exist when start
        // builds the core.
        next(hub);
        feature->start(hub);
    });
    // Sharing ends before the tunnel and the phone server stop: the units that bring those are applied
    // earlier, so this step runs before theirs.
    composition.close_sequence.wrap("remote_screen", [feature](const auto& next, GameHub& hub) {
        // close runs before the later close steps, while the tunnel and the phone server still
        // work.
        feature->close();
        next(hub);
    });
    add_routes(composition, feature);
    composition.phone_page_markup.wrap("remote_screen", [](const auto& next, GameHub& hub) {
        return with_screen_section(next(hub));
    });
    if (phone != nullptr) {
        phone->add_page_section(phone::SECTION_SHARING, [feature](GameHub& hub, QWidget* parent) -> QWidget* {
            RemoteConsent* consent = feature->consent();
            // Before start and after close there is no consent object, so no strip is built.
            return consent ? build_sharing_strip(parent, hub, *consent) : nullptr;
        });
        phone->add_page_section(phone::SECTION_SHARING_LOG, [feature](GameHub& hub, QWidget* parent) -> QWidget* {
            const RemoteSessionLog* log = feature->log();
            return log ? build_session_log(parent, hub, *log) : nullptr;
        });
    }
    return feature;
}

}  // namespace vopa::remote
