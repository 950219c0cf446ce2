// The frame the hub's own dialogs share: title bar, body with heading, labels, progress strip.
#include "hub/shell/dialog_kit.h"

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
#include "hub/shell/style.h"
#include "hub/shell/title_bar.h"
#include "hub/shell/widget_styles.h"
#include "hub/shell/wrapped_label.h"

namespace vopa {

// A positive `wrap` gives a WrappedLabel that breaks at that many pixels; 0 or less gives a plain
// QLabel on one line. The transparent background lets the parent's painted colour show through.
QLabel* text_label(QWidget* parent, const QString& text, const QFont& font, std::string_view colour,
                   int wrap) {
    QLabel* label = wrap > 0 ? new WrappedLabel(text, wrap, parent) : new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(styles::text(colour, "transparent"));
    return label;
}

// Frameless and fixed-size; raised and focused 80 ms after it opens. (Qt re-creates a window whose
// flags change, which would end a running exec(), so the dialog does not toggle "stay on top".)
void prepare_dialog(QDialog* dialog, const Palette& palette, int width, int height) {
    // The flags are set here, before the dialog is shown, so it is created frameless once instead
    // of being re-created later.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setModal(true);
    paint_background(dialog, palette[Colour::BG]);
    // The dialog is centred first and then fixed, so the size given to `center_window` becomes
    // both its minimum and its maximum.
    center_window(dialog, width, height);
    dialog->setFixedSize(width, height);
    // The timer's context is the dialog, so Qt drops the call if the dialog is deleted first. The
    // guard also covers a dialog that was already closed within the 80 ms.
    QPointer<QDialog> self(dialog);
    QTimer::singleShot(80, dialog, [self] {
        if (!self || !self->isVisible()) return;
        self->raise();
        self->activateWindow();
    });
}

// The dialogs' common frame: title bar on top, a BG body with a heading and its description below.
// Answers the body's column for the dialog's own content.
QVBoxLayout* dialog_body(QDialog* dialog, const Palette& palette, const QString& title,
                         const QMargins& margins, const QString& heading, double heading_points,
                         const QString& description, int description_wrap) {
    // The root has no margins or spacing, so the 38-pixel title bar runs edge to edge. The body
    // gets the stretch and fills everything below it.
    auto* root = new QVBoxLayout(dialog);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new SetupTitleBar(dialog, title, palette));
    auto* body = new QWidget(dialog);
    paint_background(body, palette[Colour::BG]);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(margins);
    column->setSpacing(0);
    // The heading never wraps, and the description wraps only when `description_wrap` is above 0.
    // The only fixed gap in the column is the 5 pixels between the two.
    QLabel* heading_label = text_label(body, heading, ui_font(heading_points, true), palette[Colour::TEXT]);
    heading_label->setObjectName("dialog_heading");
    column->addWidget(heading_label);
    column->addSpacing(5);
    QLabel* description_label =
        text_label(body, description, ui_font(10), palette[Colour::MUTED], description_wrap);
    description_label->setObjectName("dialog_description");
    column->addWidget(description_label);
    root->addWidget(body, 1);
    return column;
}

// The two colours are read from the palette once, here, and kept as QColors for painting.
ProgressStrip::ProgressStrip(QWidget* parent, const Palette& palette)
    : QWidget(parent), background_(qcolor(palette[Colour::PANEL_2])), fill_(qcolor(palette[Colour::ACCENT])) {
    setFixedHeight(16);
}

// Stores the value as given and only asks for a repaint; the width is worked out in `paintEvent`.
void ProgressStrip::set_percent(int percent) {
    percent_ = percent;
    update();
}

void ProgressStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    // The filled width is `width * percent / 100` in integer arithmetic. For a 300-pixel strip at
    // 37 that is 11100 / 100 = 111 pixels, and 0 leaves only the background.
    painter.fillRect(QRect(0, 0, width() * percent_ / 100, height()), fill_);
}

void center_window(QWidget* window, int width, int height) {
    // Uses the window's own screen, else the primary one. With no screen at all, the area is the
    // window's own size at the origin, so the window lands at 0,0.
    QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, width, height);
    // For a 1920x1080 screen and a 1440-pixel width, x = (1920 − 1440) / 2 = 240. A window larger
    // than the area gets 0, so it reaches past the right or bottom edge instead of the left or
    // top. The full screen geometry is used, taskbar included.
    const int x = std::max(0, (area.width() - width) / 2);
    const int y = std::max(0, (area.height() - height) / 2);
    window->setGeometry(area.x() + x, area.y() + y, width, height);
}

// The .ico is read first and then the .png. Every size each file offers is added to one combined
// icon, so a file with no sizes adds nothing.
void apply_app_icon(QWidget* window, const std::filesystem::path& program_folder) {
    QIcon icon;
    // Qt's readers stop at the PNG's end chunk, so the unit segments after it do not disturb them.
    for (const char* name : {"app_icon.ico", "app_icon.png"}) {
        const QString file = qstr(path_to_utf8(program_folder / name));
        if (!QFile::exists(file)) continue;
        QIcon candidate(file);
        if (candidate.isNull() || candidate.availableSizes().isEmpty()) continue;
        for (const QSize& size : candidate.availableSizes())
            icon.addPixmap(candidate.pixmap(size));
    }
    // When neither file gave a pixmap, the window and the application keep the icon they had.
    if (icon.isNull()) return;
    window->setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

// The bar is 38 pixels high, matching the 38-pixel window buttons beside the title.
SetupTitleBar::SetupTitleBar(QDialog* dialog, const QString& title, const Palette& palette)
    : QWidget(dialog), dialog_(dialog) {
    setFixedHeight(38);
    paint_background(this, CHROME_DARK);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);
    title_ = text_label(this, title, ui_font(9, true), palette[Colour::TEXT]);
    layout->addWidget(title_);
    layout->addStretch(1);
    auto* minimize = make_window_button(this, QStringLiteral("—"), false, 38);
    auto* maximize = make_window_button(this, QStringLiteral("□"), false, 38);
    auto* close = make_window_button(this, QStringLiteral("✕"), true, 38);
    for (QPushButton* button : {minimize, maximize, close})
        layout->addWidget(button);
    connect(minimize, &QPushButton::clicked, this, [this] { dialog_->showMinimized(); });
    connect(maximize, &QPushButton::clicked, this, [] { QApplication::beep(); });  // dialogs never maximise
    // The ✕ button rejects the dialog, so a running `exec()` returns as cancelled.
    connect(close, &QPushButton::clicked, this, [this] { dialog_->reject(); });
    // The filter is installed on the bar and on its title label, so a press on the label also
    // starts a drag. The buttons are not filtered and keep their clicks.
    installEventFilter(this);
    title_->installEventFilter(this);
}

void SetupTitleBar::set_title(const QString& title) {
    title_->setText(title);
}

// A left press records the pointer's offset from the dialog's frame corner, and each following
// move places the frame at pointer minus offset. Presses and moves during a drag are consumed. A
// release of any button ends the drag and is passed on.
bool SetupTitleBar::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        dragging_ = true;
        offset_ = mouse->globalPosition().toPoint() - dialog_->frameGeometry().topLeft();
        return true;
    }
    if (event->type() == QEvent::MouseMove && dragging_) {
        dialog_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) dragging_ = false;
    return false;
}

}  // namespace vopa
