// The frame the hub's own dialogs share: a frameless fixed-size dialog with its title bar, a body
// with heading and description, text labels and a progress strip; window centring and the hub icon.
#pragma once

#include <filesystem>
#include <string_view>

#include <QColor>
#include <QDialog>
#include <QMargins>
#include <QString>

#include "hub/foundation/palette.h"

class QLabel;
class QVBoxLayout;

namespace vopa {

// Sizes a window and centres it on its screen (never above or left of the screen's origin).
void center_window(QWidget* window, int width, int height);

// Gives a window the hub icon from "app_icon.ico"/"app_icon.png" beside the program, and makes it the
// default of every later window. Missing or unusable files leave the toolkit's icon.
void apply_app_icon(QWidget* window, const std::filesystem::path& program_folder);

// The frameless dialogs' title bar: title on the left, "—" "□" "✕" on the right, drag to move.
class SetupTitleBar : public QWidget {
  public:
    SetupTitleBar(QDialog* dialog, const QString& title, const Palette& palette);
    void set_title(const QString& title);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QDialog* dialog_;
    QLabel* title_;
    QPoint offset_;
    bool dragging_ = false;
};

// A label in a colour on a transparent background; wrapped at `wrap` pixels when that is above 0.
QLabel* text_label(QWidget* parent, const QString& text, const QFont& font, std::string_view colour,
                   int wrap = 0);

// Frameless and fixed-size; raised and focused 80 ms after it opens. (Qt re-creates a window whose
// flags change, which would end a running exec(), so the dialog does not toggle "stay on top".)
void prepare_dialog(QDialog* dialog, const Palette& palette, int width, int height);

// The dialogs' common frame: title bar on top, a BG body with a heading and its description below.
// Answers the body's column for the dialog's own content. The heading and the description are the
// labels named "dialog_heading" and "dialog_description".
QVBoxLayout* dialog_body(QDialog* dialog, const Palette& palette, const QString& title,
                         const QMargins& margins, const QString& heading, double heading_points,
                         const QString& description, int description_wrap);

// A progress strip: PANEL_2 background, the filled part in ACCENT.
class ProgressStrip : public QWidget {
  public:
    ProgressStrip(QWidget* parent, const Palette& palette);
    void set_percent(int percent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor background_;
    QColor fill_;
    int percent_ = 0;
};

}  // namespace vopa
