// The first-run setup wizard.
#include "hub/shell/setup_dialogs.h"

#include <algorithm>
#include <thread>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/i18n/translator.h"
#include "hub/shell/dialog_kit.h"
#include "hub/shell/shell_rules.h"
#include "hub/shell/style.h"
#include "hub/shell/title_bar.h"
#include "hub/shell/widget_styles.h"

namespace vopa {

SetupWizard::SetupWizard(QWidget* master, const Json& settings, const std::string& user_name,
                         const std::string& locale_name, const Palette& palette,
                         const Hook<void(SetupWizard&)>& finish_hook)
    : QDialog(master), finish_hook_(finish_hook) {
    setWindowTitle(qstr(APP_NAME));
    prepare_dialog(this, palette, 720, 620);
    QVBoxLayout* column = dialog_body(
        this, palette, QStringLiteral("VOPA GAME HUB  •  ") + i18n::translate_q("Ersteinrichtung"),
        QMargins(36, 30, 36, 28), i18n::translate_q("Willkommen im Vopa Game Hub"), 22,
        i18n::translate_q(
            "Richte deinen Hub einmal ein. Erst danach werden – nur mit deiner Erlaubnis – lokale "
            "Launcher und Spiele gesucht."),
        630);
    QWidget* content = column->parentWidget();
    column->addSpacing(22);

    auto* card = new QWidget(content);
    card->setObjectName("wizard_card");
    paint_background(card, palette[Colour::PANEL]);
    auto* form = new QVBoxLayout(card);
    form->setContentsMargins(20, 18, 20, 18);
    form->setSpacing(6);
    form->addWidget(
        text_label(card, i18n::translate_q("Anzeigename"), ui_font(10, true), palette[Colour::TEXT]));
    name_ = new QLineEdit(card);
    name_->setFont(ui_font(11));
    name_->setStyleSheet(QString("QLineEdit{background:%1;color:%2;border:none;padding:8px 6px;}")
                             .arg(qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::TEXT])));
    const std::string stored_name = settings.value("display_name", Json("")).is_string()
                                        ? settings.value("display_name", std::string())
                                        : std::string();
    name_->setText(qstr(initial_display_name(stored_name, user_name)));
    form->addWidget(name_);
    form->addSpacing(18);

    form->addWidget(text_label(card, i18n::translate_q("Sprache"), ui_font(10, true), palette[Colour::TEXT]));
    const std::string detected = detected_language(locale_name);
    const std::string stored_language = settings.value("language", Json("de")).is_string()
                                            ? settings.value("language", std::string("de"))
                                            : "";
    const std::string initial = initial_language(stored_language, detected);
    auto* languages = new QHBoxLayout;
    languages->setSpacing(16);
    language_ = new QButtonGroup(this);
    const QString radio_style = styles::choice_box(palette);
    for (auto [label, value] : {std::pair{"Deutsch", "de"}, std::pair{"English", "en"}}) {
        auto* radio = new QRadioButton(QString::fromUtf8(label), card);
        radio->setFont(ui_font(10));
        radio->setStyleSheet(radio_style);
        radio->setProperty("language", QString::fromUtf8(value));
        radio->setChecked(initial == value);
        language_->addButton(radio);
        languages->addWidget(radio);
    }
    languages->addStretch(1);
    form->addLayout(languages);
    form->addWidget(text_label(
        card, i18n::translate_q("Windows-Erkennung: ") + (detected == "de" ? "Deutsch" : "English"),
        ui_font(8), palette[Colour::MUTED]));
    form->addSpacing(12);

    const QString check_style = styles::choice_box(palette);
    auto add_check = [&](const QString& text, const char* key, const QString& note) {
        auto* box = new QCheckBox(text, card);
        box->setFont(ui_font(10));
        box->setStyleSheet(check_style);
        box->setChecked(settings.value(key, Json(false)).is_boolean() && settings.value(key, false));
        form->addWidget(box);
        auto* note_label = text_label(card, note, ui_font(8), palette[Colour::MUTED]);
        note_label->setContentsMargins(22, 0, 0, 8);
        form->addWidget(note_label);
        return box;
    };
    scan_ = add_check(
        i18n::translate_q("Ja, lokale Launcher- und Spieleordner automatisch erkennen"), "scan_permission",
        i18n::translate_q(
            "Gelesen werden nur lokale Installationsdaten. Keine Passwörter oder Login-Tokens."));
    online_ = add_check(i18n::translate_q("Online-Funktionen aktivieren (Freunde, Präsenz und Chat)"),
                        "online_enabled",
                        i18n::translate_q("Kann später jederzeit in den Einstellungen geändert werden."));
    form->addStretch(1);
    column->addWidget(card, 1);
    column->addSpacing(22);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* start = new QPushButton(button_text(i18n::translate("Speichern & starten")), content);
    start->setFont(ui_font(10, true));
    start->setCursor(Qt::PointingHandCursor);
    start->setStyleSheet(QString("QPushButton{background:%1;color:white;border:none;padding:11px 20px;}"
                                 "QPushButton:pressed{background:%2;}")
                             .arg(qstr(palette[Colour::ACCENT]), qstr(palette[Colour::ACCENT_HOVER])));
    connect(start, &QPushButton::clicked, this, [this] { finish(); });
    buttons->addWidget(start);
    column->addLayout(buttons);
}

std::string SetupWizard::chosen_language() const {
    QAbstractButton* checked = language_->checkedButton();
    return checked != nullptr ? checked->property("language").toString().toStdString() : "de";
}

void SetupWizard::finish() {
    finish_hook_.run([this](SetupWizard&) { base_finish(); }, *this);
}

void SetupWizard::base_finish() {
    const std::string name = wizard_display_name(name_->text().toStdString());
    if (name.empty()) {
        QMessageBox::warning(this, qstr(APP_NAME), i18n::translate_q("Bitte einen Anzeigenamen eingeben."));
        return;
    }
    result_ = wizard_result({name, chosen_language(), scan_->isChecked(), online_->isChecked()});
    accept();
}

void SetupWizard::cancel() {
    result_.reset();
    QDialog::reject();
}

}  // namespace vopa
