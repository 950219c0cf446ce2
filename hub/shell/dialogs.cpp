// The hub's dialogs as Qt shows them.
#include "hub/shell/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "hub/shell/style.h"

namespace vopa {

namespace {

// Each `plain_text` path builds its box by hand so it can force Qt::PlainText. The other paths use
// Qt's static helpers with their default text format.
class MessageBoxDialogs final : public Dialogs {
  public:
    bool ask_yes_no(QWidget* parent, const std::string& question, const BoxStyle& style) override {
        // NoButton leaves the default button to Qt; No is preset only when `default_no` asks for
        // it.
        const QMessageBox::StandardButton preset = style.default_no ? QMessageBox::No : QMessageBox::NoButton;
        if (!style.plain_text) {
            return QMessageBox::question(parent, qstr(style.title), qstr(question),
                                         QMessageBox::Yes | QMessageBox::No, preset) == QMessageBox::Yes;
        }
        QMessageBox box(QMessageBox::Question, qstr(style.title), qstr(question),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        // The default is only set in the `default_no` case, since otherwise `preset` is NoButton.
        if (style.default_no) box.setDefaultButton(preset);
        return box.exec() == QMessageBox::Yes;
    }
    void information(QWidget* parent, const std::string& text, const BoxStyle& style) override {
        if (style.plain_text) {
            show_plain(parent, QMessageBox::Information, text, style);
        } else {
            QMessageBox::information(parent, qstr(style.title), qstr(text));
        }
    }
    void warning(QWidget* parent, const std::string& text, const BoxStyle& style) override {
        if (style.plain_text) {
            show_plain(parent, QMessageBox::Warning, text, style);
        } else {
            QMessageBox::warning(parent, qstr(style.title), qstr(text));
        }
    }
    void error(QWidget* parent, const std::string& text, const BoxStyle& style) override {
        if (style.plain_text) {
            show_plain(parent, QMessageBox::Critical, text, style);
        } else {
            QMessageBox::critical(parent, qstr(style.title), qstr(text));
        }
    }
    // `ok` is false only when the dialog is cancelled, so OK on an empty field answers an empty
    // string rather than nothing. The text comes back as UTF-8.
    std::optional<std::string> ask_text(QWidget* parent, const std::string& title, const std::string& prompt,
                                        const std::string& initial) override {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(parent, qstr(title), qstr(prompt), QLineEdit::Normal, qstr(initial), &ok);
        if (!ok) return std::nullopt;
        return answer.toStdString();
    }
    std::optional<std::string> choose_folder(QWidget* parent, const std::string& title) override {
        // Qt answers an empty string when the picker is cancelled, and that is mapped to nothing;
        // the same happens in `choose_file` below.
        const QString folder = QFileDialog::getExistingDirectory(parent, qstr(title));
        if (folder.isEmpty()) return std::nullopt;
        return folder.toStdString();
    }
    std::optional<std::string> choose_file(QWidget* parent, const std::string& title,
                                           const std::string& filters) override {
        const QString file = QFileDialog::getOpenFileName(parent, qstr(title), QString(), qstr(filters));
        if (file.isEmpty()) return std::nullopt;
        return file.toStdString();
    }

  private:
    // A modal box with a single OK button; `exec()` blocks until it is closed.
    static void show_plain(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
                           const BoxStyle& style) {
        QMessageBox box(icon, qstr(style.title), qstr(text), QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

}  // namespace

// Each call makes a new instance owned by the caller.
std::unique_ptr<Dialogs> message_box_dialogs() {
    return std::make_unique<MessageBoxDialogs>();
}

}  // namespace vopa
