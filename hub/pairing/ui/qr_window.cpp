/*
 * Shows a pairing link as a QR code in its own window and later turns that window into a "used"
 * notice. `open_qr_window` lays out the code, a scan prompt, a note, a copy button and a close
 * button, plus a hidden label at the top. `mark_qr_used` finds the parts by object name, hides the
 * code and the prompt, and shows that label with the device name. The window deletes itself when
 * closed, so whoever keeps the returned pointer must expect it to disappear.
 */
#include "hub/pairing/ui/qr_window.h"

#include <algorithm>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/pairing/pairing_texts.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"

namespace vopa::pairing {

namespace {

constexpr std::string_view BUTTON_TEXT = "#ffffff";
constexpr int CANVAS_MARGIN_PX = 22;
constexpr int TEXT_WRAP_MIN_PX = 360;

// The code on white, every dark module a black square of whole pixels, so a camera sees sharp edges.
class QrView final : public QWidget {
  public:
    QrView(QWidget* parent, QrMatrix matrix)
        : QWidget(parent), matrix_(std::move(matrix)), cell_(qr_cell_size(matrix_.size)) {
        setObjectName("pairing_qr");
        // The view is exactly size × cell pixels; for example 25 modules with 8 px cells give 200
        // × 200.
        setFixedSize(matrix_.size * cell_, matrix_.size * cell_);
    }
    int cell() const { return cell_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // With antialiasing off, each module fills whole pixels and no grey edges appear.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(rect(), Qt::white);
        for (int y = 0; y < matrix_.size; ++y) {
            for (int x = 0; x < matrix_.size; ++x) {
                if (matrix_.at(x, y)) painter.fillRect(x * cell_, y * cell_, cell_, cell_, Qt::black);
            }
        }
    }

  private:
    QrMatrix matrix_;
    int cell_;
};

QPushButton* window_button(QWidget* parent, const std::string& text, std::string_view background,
                           std::string_view colour) {
    auto* button = new QPushButton(button_text(text), parent);
    button->setFont(ui_font(10, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(styles::flat_button(background, colour, BUTTON_PRESSED, colour, "7px 14px"));
    return button;
}

}  // namespace

int qr_cell_size(int modules) {
    // Aims for about 360 px, with cells clamped to 4 to 8 px. Examples: 25 modules give 360 / 25 =
    // 14, clamped to 8; 61 modules give 5; 101 modules give 3, raised to 4. A non-positive size
    // gives 8.
    return modules <= 0 ? 8 : std::max(4, std::min(8, 360 / modules));
}

QDialog* open_qr_window(GameHub& hub, const QrMatrix& matrix, const std::string& link) {
    const Palette& palette = hub.palette();
    auto* window = new QDialog(&hub);
    // Closing deletes the dialog, which makes any QPointer to it null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("pairing_qr_window");
    window->setProperty("link", qstr(link));  // for whoever drives the window from outside
    window->setWindowTitle(qstr(translated(texts::QR_TITLE)));
    window->setAutoFillBackground(true);
    paint_background(window, palette[Colour::BG]);

    auto* column = new QVBoxLayout(window);
    column->setSizeConstraint(QLayout::SetFixedSize);  // not resizable
    column->setContentsMargins(CANVAS_MARGIN_PX, CANVAS_MARGIN_PX, CANVAS_MARGIN_PX, CANVAS_MARGIN_PX);
    column->setSpacing(0);
    auto* view = new QrView(window, matrix);
    column->addWidget(view, 0, Qt::AlignHCenter);
    column->addSpacing(12);

    auto* scan = new QLabel(qstr(translated(texts::QR_SCAN)), window);
    scan->setObjectName("pairing_qr_scan");
    scan->setFont(ui_font(13, true));
    scan->setStyleSheet(styles::text(palette[Colour::TEXT]));
    scan->setAlignment(Qt::AlignHCenter);
    column->addWidget(scan);
    column->addSpacing(6);
    auto* note = new QLabel(qstr(translated(texts::QR_NOTE)), window);
    note->setFont(ui_font(9));
    note->setStyleSheet(styles::text(palette[Colour::MUTED]));
    note->setAlignment(Qt::AlignHCenter);
    note->setWordWrap(true);
    // The note is at least 360 px wide, or as wide as the code when that is wider. Example: 41
    // modules × 8 px = 328 px, so the width is 360.
    note->setFixedWidth(std::max(TEXT_WRAP_MIN_PX, view->width()));
    column->addWidget(note, 0, Qt::AlignHCenter);
    column->addSpacing(14);

    auto* row = new QHBoxLayout();
    QPushButton* copy =
        window_button(window, translated(texts::COPY_LINK), palette[Colour::PANEL_2], palette[Colour::TEXT]);
    copy->setObjectName("pairing_copy_link");
    QObject::connect(copy, &QPushButton::clicked, window,
                     [&hub, link] { phone::copy_to_clipboard(hub, link); });
    row->addWidget(copy);
    row->addStretch(1);
    QPushButton* close =
        window_button(window, translated(texts::CLOSE), palette[Colour::ACCENT], BUTTON_TEXT);
    close->setObjectName("pairing_close_qr");
    QObject::connect(close, &QPushButton::clicked, window, &QDialog::close);
    row->addWidget(close);
    column->addLayout(row);

    auto* used = new QLabel(window);
    used->setObjectName("pairing_qr_used");
    used->setTextFormat(Qt::PlainText);  // the device name comes from a phone
    used->setFont(ui_font(13, true));
    used->setStyleSheet(styles::text(palette[Colour::GREEN]));
    used->setAlignment(Qt::AlignHCenter);
    used->setWordWrap(true);
    used->setFixedWidth(std::max(TEXT_WRAP_MIN_PX, view->width()));
    used->hide();
    // Placed at index 0, above the code, and stays hidden until `mark_qr_used` shows it.
    column->insertWidget(0, used, 0, Qt::AlignHCenter);

    // Opens at an offset from the hub window's position.
    window->move(hub.pos() + QPoint(120, 80));
    window->show();
    return window;
}

void mark_qr_used(QDialog* window, const std::string& device_name) {
    // A null window (for example one already closed) is ignored. Parts that cannot be found are
    // skipped.
    if (window == nullptr) return;
    window->setProperty("used", true);
    for (const char* gone : {"pairing_qr", "pairing_qr_scan"}) {
        if (auto* part = window->findChild<QWidget*>(QString::fromLatin1(gone))) part->hide();
    }
    if (auto* used = window->findChild<QLabel*>(QStringLiteral("pairing_qr_used"))) {
        used->setText(qstr(texts::qr_used(device_name)));
        used->show();
    }
    window->setWindowTitle(qstr(translated(texts::QR_USED_TITLE)));
}

}  // namespace vopa::pairing
