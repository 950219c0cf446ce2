/*
 * Builds the pairing section of the desktop page: a strip with the device count, a note and three
 * buttons, and below it a card with one row per trusted device. The callbacks come in a
 * PairingButtons. The rename and revoke button of each row capture that row's id with the matching
 * callback, so a click calls it with the id. Widgets get object names such as
 * "pairing_device_<id>" so they can be found later. The section shows the list passed in; nothing
 * here updates it afterwards.
 */
#include "hub/pairing/ui/pairing_strip.h"

#include <ctime>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/foundation/time_format.h"
#include "hub/pairing/pairing_texts.h"
#include "hub/shell/dialog_kit.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/page_kit.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"

namespace vopa::pairing {

namespace {

constexpr std::string_view STRIP_BUTTON_TEXT = "#ffffff";
constexpr int NOTE_WRAP_PX = 650;

QLabel* plain_label(QWidget* parent, const std::string& text, const QFont& font, std::string_view colour) {
    auto* label = new QLabel(qstr(text), parent);
    // With plain text, a name such as "<b>x</b>" is shown literally rather than rendered as
    // markup.
    label->setTextFormat(Qt::PlainText);  // device names come from phones
    label->setFont(font);
    label->setStyleSheet(styles::text(colour));
    return label;
}

// `count` only feeds the title's text.
QFrame* build_strip(QWidget* parent, GameHub& hub, std::size_t count, const PairingButtons& buttons) {
    const Palette& palette = hub.palette();
    const auto [strip, row] = strip_card(parent, palette, Qt::Horizontal, 8, QStringLiteral("pairing_strip"));

    auto* left = new QVBoxLayout();
    left->setSpacing(2);
    auto* title = plain_label(strip, texts::strip_label(count), ui_font(9, true), palette[Colour::TEXT]);
    title->setObjectName("pairing_count");
    left->addWidget(title);
    QLabel* note = text_label(strip, qstr(translated(texts::STRIP_NOTE)), ui_font(8), palette[Colour::MUTED],
                              NOTE_WRAP_PX);
    left->addWidget(note);
    row->addLayout(left, 1);

    QPushButton* enter = strip_button(strip, translated(texts::ENTER_CODE), palette[Colour::PANEL_2],
                                      palette[Colour::TEXT], buttons.enter_code);
    enter->setObjectName("pairing_enter_code");
    row->addWidget(enter);
    QPushButton* qr = strip_button(strip, translated(texts::SHOW_QR), palette[Colour::ACCENT],
                                   STRIP_BUTTON_TEXT, buttons.show_qr);
    qr->setObjectName("pairing_show_qr");
    row->addWidget(qr);
    QPushButton* revoke = strip_button(strip, translated(texts::REVOKE_ALL), REVOKE_BUTTON, STRIP_BUTTON_TEXT,
                                       buttons.revoke_all);
    revoke->setObjectName("pairing_revoke_all");
    row->addWidget(revoke);
    return strip;
}

QFrame* build_list(QWidget* parent, GameHub& hub, const std::vector<TrustedDevice>& devices,
                   const PairingButtons& buttons) {
    const Palette& palette = hub.palette();
    // One "now" for every row, so all relative times are measured from the same moment.
    const std::time_t now = std::time(nullptr);
    const auto [card, column] =
        strip_card(parent, palette, Qt::Vertical, 6, QStringLiteral("pairing_devices"));
    column->addWidget(
        plain_label(card, translated(texts::LIST_TITLE), ui_font(9, true), palette[Colour::TEXT]));
    // For an empty list only this note is added, and the loop below runs zero times.
    if (devices.empty())
        column->addWidget(
            plain_label(card, translated(texts::LIST_EMPTY), ui_font(8), palette[Colour::MUTED]));
    // Newest first: the phone just paired is the one the user looks for.
    for (auto it = devices.rbegin(); it != devices.rend(); ++it) {
        const TrustedDevice& device = *it;
        auto* entry = new QFrame(card);
        entry->setObjectName(qstr("pairing_device_" + device.id));
        auto* row = new QHBoxLayout(entry);
        row->setContentsMargins(0, 0, 0, 0);
        auto* text = new QVBoxLayout();
        text->setSpacing(0);
        auto* name = plain_label(entry, device.name, ui_font(9, true), palette[Colour::TEXT]);
        name->setObjectName("pairing_device_name");
        text->addWidget(name);
        const std::string used =
            device.last_used.empty() ? translated(texts::NEVER_USED) : fmt_when(device.last_used, now);
        auto* when = plain_label(entry, texts::device_times(fmt_when(device.created, now), used), ui_font(8),
                                 palette[Colour::MUTED]);
        when->setObjectName("pairing_device_when");
        text->addWidget(when);
        row->addLayout(text, 1);
        // A copy, because the lambdas outlive `devices`, which is only borrowed while building.
        const std::string id = device.id;
        QPushButton* rename =
            strip_button(entry, translated(texts::RENAME_ONE), palette[Colour::PANEL_2],
                         palette[Colour::TEXT], [rename_one = buttons.rename_one, id] { rename_one(id); });
        rename->setObjectName("pairing_rename_one");
        row->addWidget(rename);
        QPushButton* revoke =
            strip_button(entry, translated(texts::REVOKE_ONE), palette[Colour::PANEL_2],
                         palette[Colour::TEXT], [revoke_one = buttons.revoke_one, id] { revoke_one(id); });
        revoke->setObjectName("pairing_revoke_one");
        row->addWidget(revoke);
        column->addWidget(entry);
    }
    return card;
}

}  // namespace

// `buttons` is taken by value; the strip and the list copy callbacks from it into their own
// buttons.
QWidget* build_pairing_section(QWidget* parent, GameHub& hub, const std::vector<TrustedDevice>& devices,
                               PairingButtons buttons) {
    auto* section = new QWidget(parent);
    section->setObjectName("pairing_section");
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(build_strip(section, hub, devices.size(), buttons));
    column->addWidget(build_list(section, hub, devices, buttons));
    return section;
}

}  // namespace vopa::pairing
