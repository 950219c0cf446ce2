#include "hub/remote/ui/watch_badge.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "hub/remote/remote_texts.h"
#include "hub/remote/ui/remote_consent.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"

namespace vopa::remote {

WatchBadge::WatchBadge(GameHub& hub, RemoteConsent& consent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      hub_(hub),
      consent_(consent),
      label_(new QLabel(this)),
      stop_(new QPushButton(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName("remote_watch_badge");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 6, 6);
    row->setSpacing(10);
    label_->setFont(ui_font(9, true));
    stop_->setFont(ui_font(8, true));
    stop_->setCursor(Qt::PointingHandCursor);
    row->addWidget(label_);
    row->addWidget(stop_);
    // Ending the sharing needs no question: it only takes the phone's access away.
    connect(stop_, &QPushButton::clicked, this, [this] {
        consent_.disable_remote_screen();
        update_state();
    });
    connect(&timer_, &QTimer::timeout, this, [this] { update_state(); });
    timer_.start(500);
}

void WatchBadge::update_state() {
    consent_.check_waiting();
    RemoteScreen& remote = consent_.remote();
    const bool watched = remote.share().sharing() && (remote.share().viewer_active() || remote.live().clients() > 0);
    if (!watched) {
        hide();
        return;
    }
    const Palette& palette = hub_.palette();
    showing_control_ = remote.share().control();
    // Who watches, by name; a viewer with control is named after "Handy steuert".
    std::string watching;
    std::string controlling;
    for (const LoginOrigin& viewer : remote.share().viewers()) {
        std::string& names = remote.share().may_control(viewer.id) ? controlling : watching;
        names += (names.empty() ? "" : ", ") + login_name(viewer);
    }
    std::string text;
    if (!controlling.empty()) text = texts::phone_controls(controlling);
    if (!watching.empty()) text += (text.empty() ? "" : " • ") + texts::phone_watches(watching);
    if (text.empty()) text = translated(showing_control_ ? texts::PHONE_CONTROLS : texts::PHONE_WATCHES);
    const bool resized = label_->text() != qstr(text);
    label_->setTextFormat(Qt::PlainText);  // device names come from phones
    label_->setText(qstr(text));
    label_->setStyleSheet(styles::text(palette[Colour::TEXT]));
    stop_->setText(button_text(translated(texts::STOP_SHARING)));
    stop_->setStyleSheet(styles::flat_button(palette[Colour::RED], palette[Colour::TEXT], BUTTON_PRESSED,
                                             palette[Colour::TEXT], "4px 8px"));
    paint_background(this, palette[showing_control_ ? Colour::RED : Colour::PANEL_2]);
    if (!isVisible() || resized) {
        adjustSize();
        place();
        show();
    }
}

void WatchBadge::place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // Bottom centre, where the usual "screen is shared" bars sit: a corner would cover the title-bar
    // buttons of a maximised window (the hub's own close button among them).
    const QRect area = screen->availableGeometry();
    move(area.center().x() - width() / 2, area.bottom() - height() - 24);
}

}  // namespace vopa::remote
