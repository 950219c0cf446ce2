// The save prompt.
#include "hub/web/ui/save_prompt.h"

#include <memory>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/foundation/constants.h"
#include "hub/i18n/translator.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

// Shows the dialog without blocking and returns at once; the answer arrives later through the
// callback. WA_DeleteOnClose frees the dialog when it closes.
void show_save_prompt(GameHub& hub, const PendingVisit& visit, std::function<void(SaveAnswer)> answer) {
    const Palette& palette = hub.palette();
    // As a child of the hub, the dialog is also deleted with the hub.
    auto* dialog = new QDialog(&hub);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(qstr(APP_NAME));
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog->setFixedSize(500, 225);
    dialog->setStyleSheet(styles::text(palette[Colour::TEXT], palette[Colour::BG]));

    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 24, 0, 0);
    column->setSpacing(0);
    auto* heading = new QLabel(i18n::translated_q(texts::SAVE_TITLE), dialog);
    heading->setFont(ui_font(16, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(styles::text(palette[Colour::TEXT]));
    column->addWidget(heading);
    column->addSpacing(7);
    auto* question = new QLabel(qstr(texts::save_question(visit.name, visit.kind)), dialog);
    question->setFont(ui_font(9));
    question->setWordWrap(true);
    question->setFixedWidth(430);
    question->setAlignment(Qt::AlignCenter);
    question->setStyleSheet(styles::text(palette[Colour::MUTED]));
    column->addWidget(question, 0, Qt::AlignHCenter);
    column->addSpacing(22);

    // The answer is given once: by a button, or as Dismissed when the frame closes the dialog.
    auto shared_answer = std::make_shared<std::function<void(SaveAnswer)>>(std::move(answer));
    // The callback is moved out and cleared before it runs, so only the first call gets through.
    // For example, Yes calls the callback; the finished signal that follows then finds it empty
    // and drops Dismissed.
    const auto give = [shared_answer](SaveAnswer choice) {
        if (!*shared_answer) return;
        auto callback = std::move(*shared_answer);
        *shared_answer = nullptr;
        callback(choice);
    };
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    row->addStretch();
    // The lambda captures by reference; it is only used while this function runs.
    const auto add_button = [&](const UiText& label, Colour background, SaveAnswer choice) {
        auto* button = new QPushButton(i18n::translated_q(label), dialog);
        button->setStyleSheet(styles::flat_button(palette[background], palette[Colour::TEXT],
                                                  palette[Colour::ACCENT_HOVER], palette[Colour::TEXT],
                                                  "8px 12px"));
        // The choice is given before accept(), because accept() emits finished, which would
        // otherwise report Dismissed first.
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, give, choice] {
            give(choice);
            dialog->accept();
        });
        row->addWidget(button);
    };
    add_button(texts::SAVE_YES, Colour::ACCENT, SaveAnswer::Yes);
    add_button(texts::SAVE_NO, Colour::PANEL_2, SaveAnswer::No);
    add_button(texts::SAVE_LATER, Colour::PANEL_2, SaveAnswer::Later);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    // finished also fires when the dialog is closed from its frame or with Escape, and those
    // closes report Dismissed.
    QObject::connect(dialog, &QDialog::finished, dialog, [give] { give(SaveAnswer::Dismissed); });
    dialog->show();
    // raise() brings the dialog above the hub window when it appears.
    dialog->raise();
}

}  // namespace vopa::web
