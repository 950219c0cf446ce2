// Fonts and colours of the interface.
#include "hub/shell/style.h"

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace vopa {

namespace {

// The first installed family of a list of candidates, so that the substitutes exist on this system.
QStringList installed(const QStringList& candidates) {
    const QStringList families = QFontDatabase::families();
    QStringList found;
    for (const QString& family : candidates) {
        if (families.contains(family, Qt::CaseInsensitive)) found << family;
    }
    return found;
}

}  // namespace

void install_font_fallbacks() {
    QFont::insertSubstitutions(qstr(FONT_UI),
                               installed({"Segoe UI", "Noto Sans", "DejaVu Sans", "Liberation Sans"}));
    QFont::insertSubstitutions(
        qstr(FONT_MONO), installed({"Consolas", "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono"}));
    QFont::insertSubstitutions(qstr(FONT_EMOJI), installed({"Segoe UI Emoji", "Noto Color Emoji"}));
}

QFont ui_font(double points, bool bold) {
    QFont font(qstr(FONT_UI));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont mono_font(double points, bool bold) {
    QFont font(qstr(FONT_MONO));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString qstr(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString button_text(std::string_view text) {
    return qstr(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QColor qcolor(std::string_view hex) {
    return QColor(qstr(hex));
}

void paint_background(QWidget* widget, std::string_view background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, qcolor(background));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace vopa
