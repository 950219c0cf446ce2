// The frameless main window's own title bar.
#include "hub/shell/title_bar.h"

#include <QHBoxLayout>
#include <QMouseEvent>

#include "hub/foundation/palette.h"
#include "hub/i18n/translator.h"
#include "hub/shell/shell_texts.h"
#include "hub/shell/style.h"
#include "hub/shell/ui_busy.h"
#include "hub/shell/widget_styles.h"

namespace vopa {

QPushButton* make_window_button(QWidget* parent, const QString& text, bool is_close, int height) {
    auto* button = new QPushButton(text, parent);
    button->setFont(ui_font(10));
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    const int width = QFontMetrics(button->font()).horizontalAdvance(QStringLiteral("00000"));
    button->setFixedSize(width, height);
    Palette palette;
    button->setStyleSheet(styles::flat_button(CHROME_DARK, palette[Colour::TEXT],
                                              is_close ? CLOSE_PRESSED : palette[Colour::PANEL_2], "white",
                                              {}));
    return button;
}

TitleBar::TitleBar(QWidget* window, UiBusy* busy, Actions actions)
    : QWidget(window), window_(window), busy_(busy), actions_(std::move(actions)) {
    setFixedHeight(HEIGHT);
    paint_background(this, CHROME_DARK);
    Palette palette;

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);
    auto* brand = new QLabel(QStringLiteral("VOPA GAME HUB"), this);
    brand->setFont(ui_font(9, true));
    brand->setStyleSheet(styles::text(palette[Colour::TEXT]));
    user_label_ = new QLabel(this);
    user_label_->setFont(ui_font(9));
    user_label_->setStyleSheet(styles::text(palette[Colour::MUTED]));
    layout->addWidget(brand);
    layout->addSpacing(10);
    layout->addWidget(user_label_);
    layout->addStretch(1);

    auto* minimize = make_window_button(this, QStringLiteral("—"), false, HEIGHT);
    maximize_ = make_window_button(this, QString(), false, HEIGHT);
    maximize_->setObjectName("window_maximize");
    show_maximized(actions_.is_maximized && actions_.is_maximized());
    auto* close = make_window_button(this, QStringLiteral("✕"), true, HEIGHT);
    for (QPushButton* button : {minimize, maximize_, close})
        layout->addWidget(button);
    connect(minimize, &QPushButton::clicked, this, [this] { actions_.minimize(); });
    connect(maximize_, &QPushButton::clicked, this, [this] { actions_.toggle_maximize(); });
    connect(close, &QPushButton::clicked, this, [this] { actions_.close(); });

    for (QWidget* target :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(brand), static_cast<QWidget*>(user_label_)}) {
        target->installEventFilter(this);
    }
    move_job_.setSingleShot(true);
    move_job_.setInterval(MOVE_INTERVAL_MS);
    connect(&move_job_, &QTimer::timeout, this, [this] {
        if (!actions_.is_maximized()) window_->move(target_);
    });
}

void TitleBar::show_maximized(bool maximized) {
    maximize_->setText(maximized ? QStringLiteral("❐") : QStringLiteral("□"));
    maximize_->setToolTip(i18n::translated_q(maximized ? texts::RESTORE_WINDOW : texts::MAXIMIZE_WINDOW));
}

bool TitleBar::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            press(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseMove:
            if (dragging_) motion(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return dragging_;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && dragging_) release();
            return false;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                dragging_ = false;
                actions_.toggle_maximize();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void TitleBar::press(const QPoint& global) {
    if (actions_.is_maximized()) return;
    dragging_ = true;
    offset_ = global - window_->frameGeometry().topLeft();
    target_ = window_->pos();
    if (busy_ != nullptr) busy_->set(true);
}

void TitleBar::motion(const QPoint& global) {
    target_ = global - offset_;
    // The window follows the pointer at most once per interval; later motions only update the target.
    if (!move_job_.isActive()) move_job_.start();
}

void TitleBar::release() {
    dragging_ = false;
    move_job_.stop();
    if (!actions_.is_maximized()) window_->move(target_);
    if (busy_ != nullptr) busy_->hold(BUSY_AFTER_DRAG_MS);
}

}  // namespace vopa
