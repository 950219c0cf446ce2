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

#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/i18n/translator.h"
#include "hub/shell/dialog_kit.h"
#include "hub/shell/shell_rules.h"
#include "hub/shell/shell_texts.h"
#include "hub/shell/style.h"
#include "hub/shell/title_bar.h"
#include "hub/shell/widget_styles.h"

namespace vopa {

SetupWizard::SetupWizard(QWidget* master, const Json& settings, const std::string& user_name,
                         const std::string& locale_name, const Palette& palette,
                         const Hook<void(SetupWizard&)>& finish_hook)
    : QDialog(master), finish_hook_(finish_hook), detected_(detected_language(locale_name)) {
    setWindowTitle(qstr(APP_NAME));
    prepare_dialog(this, palette, 720, 620);
    QVBoxLayout* column = dialog_body(this, palette, {}, QMargins(36, 30, 36, 28), {}, 22, {}, 630);
    title_bar_ = findChild<SetupTitleBar*>();
    heading_ = findChild<QLabel*>("dialog_heading");
    intro_ = findChild<QLabel*>("dialog_description");
    QWidget* content = column->parentWidget();
    column->addSpacing(22);

    auto* card = new QWidget(content);
    card->setObjectName("wizard_card");
    paint_background(card, palette[Colour::PANEL]);
    auto* form = new QVBoxLayout(card);
    form->setContentsMargins(20, 18, 20, 18);
    form->setSpacing(6);
    name_label_ = text_label(card, {}, ui_font(10, true), palette[Colour::TEXT]);
    form->addWidget(name_label_);
    name_ = new QLineEdit(card);
    name_->setFont(ui_font(11));
    name_->setStyleSheet(QString("QLineEdit{background:%1;color:%2;border:none;padding:8px 6px;}")
                             .arg(qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::TEXT])));
    const std::string stored_name = read_setting(settings, DISPLAY_NAME);
    name_->setText(qstr(initial_display_name(stored_name, user_name)));
    form->addWidget(name_);
    form->addSpacing(18);

    language_label_ = text_label(card, {}, ui_font(10, true), palette[Colour::TEXT]);
    form->addWidget(language_label_);
    const std::string stored_language = read_setting(settings, LANGUAGE);
    const std::string initial = initial_language(stored_language, detected_);
    auto* languages = new QHBoxLayout;
    languages->setSpacing(16);
    language_ = new QButtonGroup(this);
    const QString radio_style = styles::choice_box(palette);
    for (const LanguageChoice& choice : LANGUAGE_CHOICES) {
        auto* radio = new QRadioButton(qstr(choice.name), card);
        radio->setObjectName(qstr("language_" + std::string(choice.code)));
        radio->setFont(ui_font(10));
        radio->setStyleSheet(radio_style);
        radio->setProperty("language", qstr(choice.code));
        radio->setChecked(initial == choice.code);
        language_->addButton(radio);
        languages->addWidget(radio);
    }
    languages->addStretch(1);
    form->addLayout(languages);
    system_language_ = text_label(card, {}, ui_font(8), palette[Colour::MUTED]);
    system_language_->setObjectName("system_language");
    form->addWidget(system_language_);
    form->addSpacing(12);

    const QString check_style = styles::choice_box(palette);
    auto add_check = [&](const char* key, QLabel*& note) {
        auto* box = new QCheckBox(card);
        box->setFont(ui_font(10));
        box->setStyleSheet(check_style);
        box->setChecked(settings.value(key, Json(false)).is_boolean() && settings.value(key, false));
        form->addWidget(box);
        note = text_label(card, {}, ui_font(8), palette[Colour::MUTED]);
        note->setContentsMargins(22, 0, 0, 8);
        form->addWidget(note);
        return box;
    };
    scan_ = add_check("scan_permission", scan_note_);
    online_ = add_check("online_enabled", online_note_);
    form->addStretch(1);
    column->addWidget(card, 1);
    column->addSpacing(22);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    start_ = new QPushButton(content);
    start_->setObjectName("wizard_start");
    start_->setFont(ui_font(10, true));
    start_->setCursor(Qt::PointingHandCursor);
    start_->setStyleSheet(QString("QPushButton{background:%1;color:white;border:none;padding:11px 20px;}"
                                  "QPushButton:pressed{background:%2;}")
                              .arg(qstr(palette[Colour::ACCENT]), qstr(palette[Colour::ACCENT_HOVER])));
    connect(start_, &QPushButton::clicked, this, [this] { finish(); });
    buttons->addWidget(start_);
    column->addLayout(buttons);

    // The wizard speaks the language checked in it from the start, and turns with every new choice.
    i18n::set_active_language(chosen_language());
    show_texts();
    connect(language_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (!checked) return;
        i18n::set_active_language(chosen_language());
        show_texts();
    });
}

void SetupWizard::show_texts() {
    title_bar_->set_title(QStringLiteral("VOPA GAME HUB  •  ") + i18n::translated_q(texts::WIZARD_TITLE));
    heading_->setText(i18n::translated_q(texts::WIZARD_WELCOME));
    intro_->setText(i18n::translated_q(texts::WIZARD_INTRO));
    name_label_->setText(i18n::translated_q(texts::WIZARD_NAME));
    language_label_->setText(i18n::translated_q(texts::WIZARD_LANGUAGE));
    system_language_->setText(i18n::translated_q(texts::WIZARD_SYSTEM_LANGUAGE, {language_name(detected_)}));
    scan_->setText(i18n::translated_q(texts::WIZARD_SCAN));
    scan_note_->setText(i18n::translated_q(texts::WIZARD_SCAN_NOTE));
    online_->setText(i18n::translated_q(texts::WIZARD_ONLINE));
    online_note_->setText(i18n::translated_q(texts::WIZARD_ONLINE_NOTE));
    start_->setText(button_text(translated(texts::WIZARD_START)));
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
        QMessageBox::warning(this, qstr(APP_NAME), i18n::translated_q(texts::WIZARD_NAME_MISSING));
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
