// Style sheets per kind of widget.
#include "hub/shell/widget_styles.h"

#include "hub/shell/style.h"

namespace vopa::styles {

QString text(std::string_view colour, std::string_view background) {
    if (background.empty()) return QString("color:%1;").arg(qstr(colour));
    return QString("color:%1;background:%2;").arg(qstr(colour), qstr(background));
}

QString flat_button(std::string_view background, std::string_view text_colour,
                    std::string_view pressed_background, std::string_view pressed_text,
                    std::string_view padding) {
    const QString spacing = padding.empty() ? QString() : QString("padding:%1;").arg(qstr(padding));
    return QString(
               "QPushButton{background:%1;color:%2;border:none;%3}"
               "QPushButton:pressed{background:%4;color:%5;}")
        .arg(qstr(background), qstr(text_colour), spacing, qstr(pressed_background), qstr(pressed_text));
}

QString sidebar_entry(const Palette& palette, bool current) {
    if (current) {
        return QString(
                   "QPushButton{background:%1;color:%2;border:none;border-left:3px solid %3;"
                   "padding:9px 10px 9px 7px;text-align:left;font-weight:bold;}")
            .arg(qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::TEXT]), qstr(palette[Colour::ACCENT]));
    }
    return QString(
               "QPushButton{background:%1;color:%2;border:none;padding:9px 10px;text-align:left;}"
               "QPushButton:pressed{background:%3;color:%4;}")
        .arg(qstr(palette[Colour::SIDEBAR]), qstr(SIDEBAR_ENTRY_TEXT), qstr(palette[Colour::PANEL_2]),
             qstr(palette[Colour::TEXT]));
}

QString choice_box(const Palette& palette) {
    return QString(
               "QCheckBox,QRadioButton{color:%1;background:transparent;spacing:6px;}"
               "QCheckBox::indicator,QRadioButton::indicator{width:13px;height:13px;background:%2;"
               "border:1px solid %3;}"
               "QRadioButton::indicator{border-radius:7px;}"
               "QCheckBox::indicator:checked,QRadioButton::indicator:checked{background:%4;}")
        .arg(qstr(palette[Colour::TEXT]), qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::BORDER]),
             qstr(palette[Colour::ACCENT]));
}

QString choice_list(const Palette& palette) {
    return QString(
               "QComboBox{color:%1;background:%2;border:none;padding:5px 10px;}"
               "QComboBox::drop-down{border:none;width:16px;}"
               "QComboBox QAbstractItemView{color:%1;background:%2;border:1px solid %3;"
               "selection-background-color:%4;selection-color:white;outline:none;}")
        .arg(qstr(palette[Colour::TEXT]), qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::BORDER]),
             qstr(palette[Colour::ACCENT]));
}

QString menu(const Palette& palette) {
    return QString(
               "QMenu{color:%1;background:%2;border:1px solid %3;padding:4px;}"
               "QMenu::item{padding:6px 18px;}"
               "QMenu::item:selected{background:%4;color:white;}")
        .arg(qstr(palette[Colour::TEXT]), qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::BORDER]),
             qstr(palette[Colour::ACCENT]));
}

QString line_edit(std::string_view text_colour, std::string_view background, std::string_view padding) {
    return QString("QLineEdit{color:%1;background:%2;border:none;padding:%3;}")
        .arg(qstr(text_colour), qstr(background), qstr(padding));
}

}  // namespace vopa::styles
