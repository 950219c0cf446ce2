/*
 * Builds the two cards of the desktop page "mobile": the sharing strip and the session log. The
 * strip reads the ScreenShare state once, as off, sharing or control. When off it shows only the
 * share button; otherwise it shows the control toggle, the stop button, the two mode buttons
 * coloured by the saved mode and one allow line per waiting login. Its buttons call RemoteConsent,
 * which rebuilds the page, so the strip never updates in place. The log card lists at most five
 * sharing periods with short times and the logins that watched.
 */
#include "hub/remote/ui/sharing_strip.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/foundation/time_format.h"
#include "hub/remote/remote_settings.h"
#include "hub/remote/remote_texts.h"
#include "hub/remote/ui/remote_consent.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/page_kit.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"

namespace vopa::remote {

namespace {

void add_strip_button(QWidget* parent, QBoxLayout* row, const std::string& text, std::string_view background,
                      std::string_view colour, std::function<void()> command) {
    row->addWidget(strip_button(parent, text, background, colour, std::move(command)));
}

// "HH:MM" of an ISO time, with the date when it is not today's.
std::string short_time(const std::string& iso, const std::string& today) {
    // Expects the ISO layout "YYYY-MM-DDTHH:MM…", so the date is at 0–9 and the clock at 11–15.
    // Anything shorter than 16 characters is shown as it is.
    if (iso.size() < 16) return iso;
    const std::string clock = iso.substr(11, 5);
    // On another day the result is "DD.MM. HH:MM", taking the day from 8–9 and the month from 5–6.
    return iso.compare(0, 10, today) == 0 ? clock : iso.substr(8, 2) + "." + iso.substr(5, 2) + ". " + clock;
}

}  // namespace

QFrame* build_sharing_strip(QWidget* parent, GameHub& hub, RemoteConsent& consent) {
    const Palette& palette = hub.palette();
    const ScreenShare& share = consent.remote().share();
    const auto [strip, row] = strip_card(parent, palette, Qt::Horizontal, 8);

    auto* left = new QVBoxLayout();
    left->setSpacing(2);
    auto* state_row = new QHBoxLayout();
    state_row->setSpacing(0);
    auto* label = new QLabel(qstr(translated(texts::STRIP_LABEL)), strip);
    label->setFont(ui_font(9, true));
    label->setStyleSheet(styles::text(palette[Colour::TEXT]));
    UiText state = texts::STATE_OFF;
    Colour state_colour = Colour::MUTED;
    // Control is checked first. control() is only true while sharing, so it takes precedence over
    // plain sharing.
    if (share.control()) {
        state = texts::STATE_CONTROL, state_colour = Colour::RED;
    } else if (share.sharing()) {
        state = texts::STATE_SHARING, state_colour = Colour::GREEN;
    }
    auto* state_label = new QLabel(qstr(translated(state)), strip);
    state_label->setObjectName("remote_state");
    state_label->setFont(ui_font(9, true));
    state_label->setStyleSheet(styles::text(palette[state_colour]));
    state_row->addWidget(label);
    state_row->addWidget(state_label);
    state_row->addStretch(1);
    left->addLayout(state_row);

    // Any mode other than all monitors is shown as primary.
    const bool all = capture_area(share.setting(REMOTE_SCREEN_MODE)) == platform::CaptureArea::AllMonitors;
    auto* note = new QLabel(qstr(translated(all ? texts::STRIP_NOTE_ALL : texts::STRIP_NOTE_PRIMARY)), strip);
    note->setFont(ui_font(8));
    note->setStyleSheet(styles::text(palette[Colour::MUTED]));
    left->addWidget(note);
    row->addLayout(left, 1);

    const std::string& accent = palette[Colour::ACCENT];
    const std::string& panel_2 = palette[Colour::PANEL_2];
    const std::string& text_colour = palette[Colour::TEXT];
    static constexpr std::string_view WHITE = "#ffffff";
    if (!share.sharing()) {
        add_strip_button(strip, row, translated(texts::SHARE_BUTTON), accent, WHITE,
                         [&consent] { consent.enable_remote_screen(); });
        // When sharing is off, there are no control, stop, mode or waiting entries.
        return strip;
    }
    if (share.control()) {
        add_strip_button(strip, row, translated(texts::LOCK_CONTROL), REVOKE_BUTTON, WHITE,
                         [&consent] { consent.toggle_remote_control(); });
    } else {
        add_strip_button(strip, row, translated(texts::ALLOW_CONTROL), accent, WHITE,
                         [&consent] { consent.toggle_remote_control(); });
    }
    add_strip_button(strip, row, translated(texts::STOP_SHARING), panel_2, text_colour,
                     [&consent] { consent.disable_remote_screen(); });
    add_strip_button(strip, row, translated(texts::PRIMARY_BUTTON), all ? std::string_view(panel_2) : accent,
                     all ? std::string_view(text_colour) : WHITE, [&consent] { consent.set_mode(false); });
    add_strip_button(strip, row, translated(texts::MODE_ALL), all ? accent : std::string_view(panel_2),
                     all ? WHITE : std::string_view(text_colour), [&consent] { consent.set_mode(true); });
    // Phones that logged in after the consent and ask for the screen: each needs its own.
    for (const LoginOrigin& login : share.waiting()) {
        auto* line = new QHBoxLayout();
        auto* waiting = new QLabel(qstr(texts::waiting(login_name(login, true))), strip);
        waiting->setObjectName("remote_waiting");
        waiting->setTextFormat(Qt::PlainText);  // device names come from phones
        waiting->setFont(ui_font(8, true));
        waiting->setStyleSheet(styles::text(palette[Colour::YELLOW]));
        line->addWidget(waiting);
        line->addStretch(1);
        add_strip_button(strip, line, translated(texts::ALLOW_WAITING), accent, WHITE,
                         [&consent, login] { consent.allow_waiting(login); });
        left->addLayout(line);
    }
    return strip;
}

QFrame* build_session_log(QWidget* parent, GameHub& hub, const RemoteSessionLog& log) {
    const Palette& palette = hub.palette();
    const auto [card, column] = strip_card(parent, palette, Qt::Vertical, 3);
    auto* title = new QLabel(qstr(translated(texts::LOG_TITLE)), card);
    title->setFont(ui_font(9, true));
    title->setStyleSheet(styles::text(palette[Colour::TEXT]));
    column->addWidget(title);

    const auto periods = log.periods();
    // today takes the date part of now_iso, in the same format short_time compares against.
    const std::string today = now_iso().substr(0, 10);
    if (periods.empty()) {
        auto* empty = new QLabel(qstr(translated(texts::LOG_EMPTY)), card);
        empty->setFont(ui_font(8));
        empty->setStyleSheet(styles::text(palette[Colour::MUTED]));
        column->addWidget(empty);
    }
    // At most five periods, in the order log.periods() returns them.
    for (std::size_t i = 0; i < std::min<std::size_t>(periods.size(), 5); ++i) {
        const SharingPeriod& period = periods[i];
        std::string line =
            short_time(period.started, today) + " – " +
            (period.ended.empty() ? translated(texts::LOG_RUNNING) : short_time(period.ended, today)) + " • ";
        if (period.logins.empty()) line += translated(texts::LOG_NO_VIEWER);
        for (std::size_t k = 0; k < period.logins.size(); ++k) {
            const LoginOrigin& login = period.logins[k];
            if (k > 0) line += ", ";
            // The log uses its own texts with the tunnel flag, not login_name.
            line += login.trusted_device ? texts::log_device(login.device_name, login.tunnel)
                                         : texts::log_code_login(login.address, login.tunnel);
        }
        auto* entry = new QLabel(qstr(line), card);
        entry->setTextFormat(Qt::PlainText);  // device names come from phones
        entry->setFont(ui_font(8));
        entry->setStyleSheet(styles::text(palette[Colour::MUTED]));
        column->addWidget(entry);
    }
    return card;
}

}  // namespace vopa::remote
