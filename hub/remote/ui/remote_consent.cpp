#include "hub/remote/ui/remote_consent.h"

#include <QMessageBox>

#include "hub/foundation/constants.h"
#include "hub/remote/remote_texts.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"

namespace vopa::remote {

namespace {

class MessageBoxDialogs final : public ConsentDialogs {
  public:
    bool ask_yes_no(QWidget* parent, const std::string& title, const std::string& question) override {
        return QMessageBox::question(parent, qstr(title), qstr(question), QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    void inform(QWidget* parent, const std::string& title, const std::string& text) override {
        QMessageBox::information(parent, qstr(title), qstr(text));
    }
};

// Paragraphs in the interface language, an empty line apart.
template <std::size_t N>
std::string paragraphs(GameHub& hub, const std::string_view (&parts)[N]) {
    std::string text;
    for (std::string_view part : parts)
        text += (text.empty() ? "" : "\n\n") + hub.text(part);
    return text;
}

}  // namespace

std::unique_ptr<ConsentDialogs> message_box_consent_dialogs() { return std::make_unique<MessageBoxDialogs>(); }

RemoteConsent::RemoteConsent(GameHub& hub, RemoteScreen& remote, std::unique_ptr<ConsentDialogs> dialogs)
    : hub_(hub), remote_(remote), dialogs_(std::move(dialogs)) {}

void RemoteConsent::refresh_page() {
    if (hub_.current_page() == "mobile") hub_.show_page("mobile");
}

void RemoteConsent::enable_remote_screen() {
    if (remote_.share().sharing()) return;
    if (!dialogs_->ask_yes_no(&hub_, hub_.text(texts::SHARE_TITLE), paragraphs(hub_, texts::SHARE_QUESTION))) return;
    remote_.start_sharing();
    hub_.status_var().set(std::string(texts::SHARING_ACTIVE));
    refresh_page();
}

void RemoteConsent::disable_remote_screen() {
    remote_.stop_sharing();
    hub_.status_var().set(std::string(texts::SHARING_STOPPED));
    refresh_page();
}

void RemoteConsent::toggle_remote_control() {
    if (!remote_.share().sharing()) {
        dialogs_->inform(&hub_, std::string(APP_NAME), hub_.text(texts::SHARE_FIRST));
        return;
    }
    if (remote_.share().control()) {
        remote_.set_control(false);
        hub_.status_var().set(std::string(texts::CONTROL_LOCKED));
    } else {
        if (!dialogs_->ask_yes_no(&hub_, hub_.text(texts::CONTROL_TITLE), paragraphs(hub_, texts::CONTROL_QUESTION)))
            return;
        // Sharing may have ended while the dialog was open (the badge's button).
        if (!remote_.set_control(true)) return;
        hub_.status_var().set(std::string(texts::CONTROL_ALLOWED));
    }
    refresh_page();
}

void RemoteConsent::set_mode(bool all_monitors) {
    hub_.settings().set("remote_screen_mode", all_monitors ? "all" : "primary");
    remote_.mode_changed();
    refresh_page();
}

}  // namespace vopa::remote
