/*
 * Connects the trusted-device list and the pairing book to the hub's start and close, its dialogs
 * and the phone companion. `start` builds a Runtime holding a TrustedDevices and a PairingBook
 * over it, then publishes it atomically, so handler threads calling `check`, `book` or `devices`
 * see either nothing or a fully wired runtime. Save requests from handler threads only set an
 * `unsaved` flag and post the settings write to the window thread. The button operations edit the
 * list on the window thread and call `save` directly. `install_pairing_feature` registers the
 * routes, the device check, the login markup, the page section and the start and close steps.
 */
#include "hub/pairing/ui/pairing_feature.h"

#include <atomic>

#include <QDialog>

#include "common/log.h"
#include "hub/extensions/composition.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/time_format.h"
#include "hub/pairing/device_names.h"
#include "hub/pairing/pairing_routes.h"
#include "hub/pairing/pairing_settings.h"
#include "hub/pairing/pairing_texts.h"
#include "hub/pairing/qr_code.h"
#include "hub/pairing/ui/pairing_strip.h"
#include "hub/pairing/ui/qr_window.h"
#include "hub/phone/phone_server.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/theme/theme_values.h"

namespace vopa::pairing {

namespace {

// Strips spaces, tabs, CR and LF at both ends; empty or all-whitespace input gives "". Example: "
// ab12 \n" has first = 2 and last = 5, so substr(2, 4) = "ab12".
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Everything one `start` creates. The book is built on `*devices`, and the shared pointers let a
// handler thread keep an old runtime alive while a later `start` replaces it.
struct PairingFeature::Runtime {
    Runtime(const platform::Crypto& crypto, Json stored, TrustedDevices::SaveRequest save)
        : devices(std::make_shared<TrustedDevices>(crypto, DeviceClock{now_iso, phone::wall_clock_seconds},
                                                   std::move(stored), std::move(save))),
          book(std::make_shared<PairingBook>(*devices)) {}
    std::shared_ptr<TrustedDevices> devices;
    std::shared_ptr<PairingBook> book;
    // Set by every save request from any thread and cleared by the exchange in `save`, so several
    // requests before one write lead to a single write.
    std::atomic<bool> unsaved{false};
};

PairingFeature::PairingFeature(phone::PhoneFeature& phone) : phone_(phone) {}

PairingFeature::~PairingFeature() = default;

std::shared_ptr<PairingFeature::Runtime> PairingFeature::runtime() const {
    // Handler threads read `runtime_` while `start` on the window thread stores a new one; the
    // atomic load and store keep that race-free, and the returned copy keeps the runtime alive for
    // the caller.
    return std::atomic_load(&runtime_);
}

std::shared_ptr<PairingBook> PairingFeature::book() const {
    const auto current = runtime();
    return current ? current->book : nullptr;
}

std::shared_ptr<TrustedDevices> PairingFeature::devices() const {
    const auto current = runtime();
    return current ? current->devices : nullptr;
}

std::optional<phone::KnownDevice> PairingFeature::check(std::string_view cookie) const {
    const auto current = runtime();
    // Before `start` there is no runtime, so no cookie is accepted.
    if (!current) return std::nullopt;
    return current->devices->check(cookie);
}

void PairingFeature::start(GameHub& hub) {
    hub_ = &hub;
    window_ = hub.services().window;
    // Handler threads ask for saves; the settings are written on the window thread, from the list as
    // it is then, so a save that comes late still writes the newest list.
    auto holder = std::make_shared<std::weak_ptr<Runtime>>();
    // The save callback must exist before the Runtime does, so it reaches the Runtime through
    // `holder`, which is filled right after. Holding it weakly avoids a cycle from Runtime through
    // TrustedDevices and the callback back to Runtime.
    auto current =
        std::make_shared<Runtime>(*hub.services().platform.crypto,
                                  hub.settings().value(pairing::TRUSTED_DEVICES),
                                  [this, holder, window = window_, alive = lifetime_.token()] {
                                      const std::shared_ptr<Runtime> owner = holder->lock();
                                      // A request from a runtime that is already gone is dropped.
                                      if (!owner) return;
                                      // Set before posting, so the posted `save` finds it. If
                                      // several posts are queued, the first one writes and the
                                      // later ones find the flag cleared and write nothing.
                                      owner->unsaved = true;
                                      window->post([this, holder, alive] {
                                          const std::shared_ptr<Runtime> still = holder->lock();
                                          // Dropped when the lifetime token has expired, when a
                                          // later `start` has replaced this runtime, or when the
                                          // hub is closed (`hub_` is null after `close`).
                                          if (alive.expired() || !still || still != runtime() || !hub_)
                                              return;
                                          save(*hub_);
                                          // The mobile page is redrawn so a device added or
                                          // changed from a handler thread appears.
                                          phone_.rebuild_if_shown(*hub_);
                                      });
                                  });
    *holder = current;
    // A used QR link: its window, if still open, says so (told on a handler thread).
    current->book->on_qr_used([this, window = window_, alive = lifetime_.token()](const std::string& token,
                                                                                  const std::string& name) {
        // Posted because the QR window's widgets are touched only on the window thread.
        window->post([this, alive, token, name] {
            // Comparing tokens ignores a use of an older link whose window has since been
            // replaced.
            if (alive.expired() || !hub_ || token != qr_token_) return;
            mark_qr_used(qr_window_, name);
        });
    });
    // Published only after both callbacks are wired, so no handler thread sees a runtime without
    // its QR-use handler. Replacing the old runtime also makes its pending posts fail the runtime
    // check.
    std::atomic_store(&runtime_, current);
}

void PairingFeature::save(GameHub& hub) {
    const auto current = runtime();
    // The exchange both tests and clears the flag. If the write then throws, only a warning is
    // logged, and the list is written again only after the next save request.
    if (!current || !current->unsaved.exchange(false)) return;
    try {
        hub.settings().set(pairing::TRUSTED_DEVICES, current->devices->stored());
    } catch (const std::exception& error) {
        log::warning("pairing", std::string("trusted devices not saved: ") + error.what());
    }
}

// Saves first, then closes the QR window. Clearing `hub_` makes posts still queued return without
// saving or marking.
void PairingFeature::close(GameHub& hub) {
    save(hub);
    if (qr_window_) qr_window_->close();
    hub_ = nullptr;
}

void PairingFeature::approve_mobile_pair_code(GameHub& hub) {
    const auto current = runtime();
    if (!current) return;
    const std::optional<std::string> answer =
        hub.dialogs().ask_text(&hub, translated(texts::APPROVE_TITLE), translated(texts::APPROVE_PROMPT), {});
    if (!answer) return;
    // Cancelled, empty or whitespace-only input ends silently without any message.
    const std::string code = trimmed(*answer);
    if (code.empty()) return;
    // The book checks the code against the current wall-clock time; a refusal shows an error and
    // changes nothing.
    if (!current->book->approve(code, phone::wall_clock_seconds())) {
        hub.dialogs().error(&hub, translated(texts::APPROVE_WRONG));
        return;
    }
    // Writes only if the approval raised a save request, which sets `unsaved`.
    save(hub);
    hub.status_var().set(translated(texts::APPROVED_STATUS));
    hub.dialogs().information(&hub, translated(texts::APPROVED));
    phone_.rebuild_if_shown(hub);
}

void PairingFeature::show_mobile_pair_qr(GameHub& hub) {
    const auto current = runtime();
    if (!current) return;
    std::string base = phone_.public_address();
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (base.empty()) {
        // Without a public address, the server's own URL is used, and the server is started first
        // if needed. If that start fails, no QR code is shown.
        if (!phone_.running() && !phone_.start_mobile_web_hub(hub, false)) return;
        base = phone_.url();
    }
    const std::string token = current->book->make_qr_token(phone::wall_clock_seconds());
    // The token is URL-safe Base64: percent-encoding leaves it as it is.
    const std::string link = base + "/pair?token=" + token;
    const QrResult qr = encode_qr(link);
    // When encoding fails, the token already made stays unused, because no link or window shows
    // it.
    if (!qr.ok) {
        // The error is wrapped in an explanatory text only when the encoder reports that QR output
        // is unavailable; otherwise it is shown as is.
        hub.dialogs().error(&hub, qr.unavailable ? texts::qr_unavailable(qr.error) : qr.error);
        return;
    }
    qr_link_ = link;
    // From here on only this token's use marks the window, so a phone using the previous link no
    // longer changes it.
    qr_token_ = token;
    // At most one QR window is open at a time.
    if (qr_window_) qr_window_->close();
    qr_window_ = open_qr_window(hub, qr.matrix, link);
}

void PairingFeature::revoke_trusted_mobile_devices(GameHub& hub) {
    const auto current = runtime();
    if (!current) return;
    const std::size_t count = current->devices->count();
    // With no devices there is only a notice and no question.
    if (count == 0) {
        hub.dialogs().information(&hub, translated(texts::NO_DEVICES));
        return;
    }
    if (!hub.dialogs().ask_yes_no(&hub, texts::revoke_question(count),
                                  {.title = translated(texts::REVOKE_TITLE)}))
        return;
    current->devices->clear();
    save(hub);
    hub.status_var().set(translated(texts::REVOKED_STATUS));
    phone_.rebuild_if_shown(hub);
}

void PairingFeature::revoke_trusted_device(GameHub& hub, const std::string& id) {
    const auto current = runtime();
    if (!current) return;
    // The name comes from a snapshot of the list. An unknown id, or a record with an empty name,
    // ends silently.
    std::string name;
    for (const TrustedDevice& device : current->devices->devices()) {
        if (device.id == id) name = device.name;
    }
    if (name.empty()) return;
    if (!hub.dialogs().ask_yes_no(&hub, texts::revoke_one_question(name),
                                  {.title = translated(texts::REVOKE_ONE_TITLE)}))
        return;
    // If `remove` returns false, there is no save and no status.
    if (!current->devices->remove(id)) return;
    save(hub);
    hub.status_var().set(translated(texts::REVOKED_ONE_STATUS));
    phone_.rebuild_if_shown(hub);
}

void PairingFeature::rename_trusted_device(GameHub& hub, const std::string& id) {
    const auto current = runtime();
    if (!current) return;
    // An optional, so a missing device can be told apart from a stored empty name.
    std::optional<std::string> name;
    for (const TrustedDevice& device : current->devices->devices()) {
        if (device.id == id) name = device.name;
    }
    if (!name) return;
    const std::optional<std::string> answer = hub.dialogs().ask_text(&hub, translated(texts::RENAME_TITLE),
                                                                     translated(texts::RENAME_PROMPT), *name);
    if (!answer) return;
    // Counted after cleaning, as it would be stored; a longer name is refused rather than cut where
    // the user did not choose.
    const std::string cleaned = clean_device_name(*answer, std::string::npos);
    if (cleaned.empty()) {
        hub.dialogs().error(&hub, translated(texts::RENAME_EMPTY),
                            {.title = translated(texts::RENAME_TITLE)});
        return;
    }
    // Cutting changes the text only if it is longer. Example: a 70-character cleaned name is cut
    // to 64 and differs, so it is refused.
    if (cut_to_characters(cleaned, DEVICE_NAME_LIMIT) != cleaned) {
        hub.dialogs().error(&hub, translated(texts::RENAME_TOO_LONG),
                            {.title = translated(texts::RENAME_TITLE)});
        return;
    }
    if (!current->devices->rename(id, cleaned)) return;
    save(hub);
    hub.status_var().set(translated(texts::RENAMED_STATUS));
    phone_.rebuild_if_shown(hub);
}

QWidget* PairingFeature::build_section(GameHub& hub, QWidget* parent) {
    const auto current = runtime();
    if (!current) return nullptr;
    // The section shows the list as it is now. Each button calls back into this feature with
    // `hub`, which is captured by reference.
    return build_pairing_section(
        parent, hub, current->devices->devices(),
        PairingButtons{[this, &hub] { approve_mobile_pair_code(hub); },
                       [this, &hub] { show_mobile_pair_qr(hub); },
                       [this, &hub] { revoke_trusted_mobile_devices(hub); },
                       [this, &hub](const std::string& id) { revoke_trusted_device(hub, id); },
                       [this, &hub](const std::string& id) { rename_trusted_device(hub, id); }});
}

std::shared_ptr<PairingFeature> install_pairing_feature(Composition& composition,
                                                        phone::PhoneFeature& phone) {
    // The routes and the device check hold only a weak pointer, so they return nothing once the
    // feature is gone. The page section and the start and close steps keep it alive.
    auto feature = std::make_shared<PairingFeature>(phone);
    const std::weak_ptr<PairingFeature> weak = feature;
    // The page for used and expired QR links gets the hub's page styling (hidden scrollbars).
    const auto expired_page = [] {
        return theme::style_expired_qr_page(pairing_login_page(translated(texts::QR_EXPIRED)));
    };
    for (PhoneRoute& route : pairing_routes(
             [weak]() -> std::shared_ptr<PairingBook> {
                 const auto alive = weak.lock();
                 return alive ? alive->book() : nullptr;
             },
             expired_page))
        composition.phone_routes.push_back(std::move(route));
    phone.set_trusted_device_check([weak](std::string_view cookie) -> std::optional<phone::KnownDevice> {
        const auto alive = weak.lock();
        return alive ? alive->check(cookie) : std::nullopt;
    });
    composition.phone_login_markup.wrap(
        "pairing", [](const auto& next, GameHub& hub) { return with_pairing_markup(next(hub)); });
    phone.add_page_section(phone::SECTION_PAIRING, [feature](GameHub& hub, QWidget* parent) {
        return feature->build_section(hub, parent);
    });
    composition.start_sequence.wrap("pairing", [feature](const auto& next, GameHub& hub) {
        // `next` runs first, so the rest of the hub has started before `start` reads the setting.
        next(hub);
        feature->start(hub);
    });
    // The phone server stops inside `next`; what phones paired until then is saved after it.
    composition.close_sequence.wrap("pairing", [feature](const auto& next, GameHub& hub) {
        next(hub);
        feature->close(hub);
    });
    return feature;
}

}  // namespace vopa::pairing
