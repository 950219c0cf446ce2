/*
 * Turns the PC user's clicks into consent changes on the remote screen. Each grant first shows a
 * yes/no dialog whose text lists the logins through login_name, and only a Yes passes those same
 * logins or ids on to RemoteScreen or ScreenShare. Revoking, by stopping the sharing or locking
 * control, acts at once without a dialog. After each change the status line is set and the desktop
 * page "mobile" is rebuilt through refresh_page, so the sharing strip shows the new state.
 * check_waiting compares the waiting ids with the list last shown, so a new waiting login is
 * announced only once.
 */
#include "hub/remote/ui/remote_consent.h"

#include <algorithm>

#include "hub/foundation/constants.h"
#include "hub/phone/ui/phone_module.h"
#include "hub/remote/remote_settings.h"
#include "hub/remote/remote_texts.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"

namespace vopa::remote {

namespace {

// The opening paragraph, one line per login, then the closing paragraphs, an empty line apart.
std::string question(const UiText& opening, const std::vector<std::string>& logins, const UiText& closing) {
    // Example: an opening text, the logins {"A", "B"} and a closing text give "opening\n• A\n•
    // B\n\nclosing". With no logins, the opening is followed directly by the empty line.
    std::string text = translated(opening);
    for (const std::string& login : logins)
        text += "\n• " + login;
    return text + "\n\n" + translated(closing);
}

// A consent question: No is the button Enter presses.
BoxStyle consent_box(const UiText& title) {
    return {.title = translated(title), .default_no = true};
}

}  // namespace

// A trusted device's name wins over the address. A code login without an address gets the fixed
// code-login text. With `via`, the name is wrapped in the tunnel or the home text depending on
// login.tunnel.
std::string login_name(const LoginOrigin& login, bool via) {
    const std::string name = login.trusted_device    ? texts::device_login(login.device_name)
                             : login.address.empty() ? translated(texts::CODE_LOGIN)
                                                     : texts::code_login(login.address);
    if (!via) return name;
    return login.tunnel ? texts::via_tunnel(name) : texts::via_home(name);
}

RemoteConsent::RemoteConsent(GameHub& hub, RemoteScreen& remote, PresentLogins present)
    : hub_(hub), remote_(remote), present_(std::move(present)) {}

void RemoteConsent::refresh_page() {
    hub_.refresh_page(phone::MOBILE_PAGE);
}

void RemoteConsent::enable_remote_screen() {
    // This early return stops a second click from asking again or from starting a new sharing
    // period while one runs.
    if (remote_.share().sharing()) return;
    // The logins are read once: the dialog names exactly those the sharing is then for.
    const std::vector<LoginOrigin> logins = present_ ? present_() : std::vector<LoginOrigin>();
    std::vector<std::string> names;
    for (const LoginOrigin& login : logins)
        names.push_back(login_name(login, true));
    // A No returns before anything changes, with no status message and no page rebuild.
    if (!hub_.dialogs().ask_yes_no(&hub_,
                                   question(names.empty() ? texts::SHARE_FOR_NOBODY : texts::SHARE_FOR, names,
                                            texts::SHARE_QUESTION),
                                   consent_box(texts::SHARE_TITLE)))
        return;
    remote_.start_sharing(logins);
    hub_.status_var().set(translated(texts::SHARING_ACTIVE));
    refresh_page();
}

void RemoteConsent::disable_remote_screen() {
    remote_.stop_sharing();
    hub_.status_var().set(translated(texts::SHARING_STOPPED));
    refresh_page();
}

void RemoteConsent::allow_waiting(const LoginOrigin& login) {
    // Checked before asking, so no dialog appears once sharing has ended. If sharing ends while
    // the dialog is open, allow_watcher returns false and changes nothing.
    if (!remote_.share().sharing()) return;
    if (!hub_.dialogs().ask_yes_no(&hub_,
                                   question(texts::ADD_FOR, {login_name(login, true)}, texts::ADD_QUESTION),
                                   consent_box(texts::ADD_TITLE)))
        return;
    remote_.share().allow_watcher(login);
    refresh_page();
}

void RemoteConsent::check_waiting() {
    std::vector<std::string> waiting;
    for (const LoginOrigin& login : remote_.share().waiting())
        waiting.push_back(login.id);
    // An unchanged list, compared by ids in order, sets no status and rebuilds no page, so the
    // badge's timer can call this often at little cost.
    if (waiting == waiting_shown_) return;
    // Only an id missing from the last shown list sets the message. Example: shown {a}, now {a, b}
    // sets it; shown {a, b}, now {b} only rebuilds the page.
    const bool someone_new = std::any_of(waiting.begin(), waiting.end(), [this](const std::string& id) {
        return std::find(waiting_shown_.begin(), waiting_shown_.end(), id) == waiting_shown_.end();
    });
    waiting_shown_ = std::move(waiting);
    if (someone_new) hub_.status_var().set(translated(texts::SOMEONE_WAITS));
    refresh_page();
}

void RemoteConsent::toggle_remote_control() {
    if (!remote_.share().sharing()) {
        hub_.dialogs().information(&hub_, translated(texts::SHARE_FIRST));
        return;
    }
    // Locking control asks nothing and needs no list of logins.
    if (remote_.share().control()) {
        remote_.set_control(false);
        hub_.status_var().set(translated(texts::CONTROL_LOCKED));
    } else {
        // Control is for the logins that may watch now: the dialog names them, and one allowed to
        // watch while it is open gets no control.
        const std::vector<LoginOrigin> watchers = remote_.share().watchers();
        if (watchers.empty()) {
            hub_.dialogs().information(&hub_, translated(texts::CONTROL_NOBODY));
            return;
        }
        std::vector<std::string> names;
        std::vector<std::string> ids;
        for (const LoginOrigin& login : watchers) {
            names.push_back(login_name(login, true));
            ids.push_back(login.id);
        }
        if (!hub_.dialogs().ask_yes_no(&hub_, question(texts::CONTROL_FOR, names, texts::CONTROL_QUESTION),
                                       consent_box(texts::CONTROL_TITLE)))
            return;
        // Sharing may have ended while the dialog was open (the badge's button).
        if (!remote_.set_control(true, ids)) return;
        hub_.status_var().set(translated(texts::CONTROL_ALLOWED));
    }
    refresh_page();
}

void RemoteConsent::set_mode(bool all_monitors) {
    // The sharing strip takes its note and its mode-button colours from this setting, so the page
    // is rebuilt only after the setting is written.
    hub_.settings().set(remote::REMOTE_SCREEN_MODE, all_monitors ? "all" : "primary");
    remote_.mode_changed();
    refresh_page();
}

}  // namespace vopa::remote
