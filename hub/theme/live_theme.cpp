// The theme on live widgets.
#include "hub/theme/live_theme.h"

#include <vector>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

namespace vopa::theme {

namespace {

constexpr const char* CARD_MARK = "vopa_card";
constexpr const char* CARD_BACKGROUND = "vopa_card_background";
constexpr const char* ACCENT_BAR = "accent_bar";
constexpr int BAR_MIN_WIDTH = 200;
constexpr int BAR_MIN_HEIGHT = 90;

QString qstr(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct HoverState {
    QPointer<QFrame> current;
    QColor accent{
        QString::fromLatin1(PALETTE_TABLE[static_cast<std::size_t>(Colour::ACCENT)].default_value.data())};
};

HoverState& hover_state() {
    static HoverState state;
    return state;
}

bool qualifies(const QWidget* widget) {
    return is_outlined_card(widget) && widget->width() >= BAR_MIN_WIDTH && widget->height() >= BAR_MIN_HEIGHT;
}

// The card under the pointer: the widget there and its parents, up to the first card large enough.
QFrame* target_under_pointer() {
    for (QWidget* widget = QApplication::widgetAt(QCursor::pos()); widget != nullptr;
         widget = widget->parentWidget()) {
        if (qualifies(widget)) return static_cast<QFrame*>(widget);
    }
    return nullptr;
}

void paint_bar(QFrame* card, bool on) {
    if (card == nullptr) return;
    auto* bar = card->findChild<QWidget*>(QString::fromLatin1(ACCENT_BAR), Qt::FindDirectChildrenOnly);
    if (!on) {
        if (bar != nullptr) bar->hide();
        return;
    }
    if (bar == nullptr) {
        bar = new QWidget(card);
        bar->setObjectName(QString::fromLatin1(ACCENT_BAR));
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        bar->setAutoFillBackground(true);
    }
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, hover_state().accent);
    bar->setPalette(colours);
    bar->setGeometry(1, 7, 3, std::max(0, card->height() - 14));
    bar->raise();
    bar->show();
}

void make_current(QFrame* card) {
    HoverState& state = hover_state();
    if (state.current == card) return;
    paint_bar(state.current, false);
    state.current = card;
    paint_bar(card, true);
}

void pointer_left() {
    make_current(target_under_pointer());
}

class HoverFilter : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) {
            hover_on(static_cast<QFrame*>(watched));
        } else if (event->type() == QEvent::Leave) {
            QTimer::singleShot(20, this, [] { pointer_left(); });
        }
        return false;
    }
};

HoverFilter* hover_filter() {
    static QPointer<HoverFilter> filter;
    if (!filter) filter = new HoverFilter(qApp);
    return filter;
}

QString card_style(const QFrame* frame, int radius) {
    const QString background = frame->property(CARD_BACKGROUND).toString();
    return QString("QFrame#%1{background:%2;border:1px solid %2;border-radius:%3px;}")
        .arg(frame->objectName(), background)
        .arg(radius);
}

// Every widget under `root` and every other open top-level window of the hub, depth-first.
std::vector<QWidget*> widgets_under(QWidget* root) {
    std::vector<QWidget*> stack;
    if (root != nullptr) stack.push_back(root);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != root && window->isVisible()) stack.push_back(window);
    }
    std::vector<QWidget*> found;
    while (!stack.empty()) {
        QWidget* widget = stack.back();
        stack.pop_back();
        found.push_back(widget);
        for (QObject* child : widget->children()) {
            if (child->isWidgetType()) stack.push_back(static_cast<QWidget*>(child));
        }
    }
    return found;
}

QHash<QString, QString> colour_map(const Palette& before, const Palette& after) {
    QHash<QString, QString> map;
    for (const PaletteEntry& entry : PALETTE_TABLE) {
        if (before[entry.colour] != after[entry.colour])
            map.insert(qstr(before[entry.colour]).toLower(), qstr(after[entry.colour]));
    }
    return map;
}

}  // namespace

void apply_application_palette(const Palette& palette) {
    static bool styled = false;
    if (!styled) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
        styled = true;
    }
    auto colour = [&](Colour name) { return QColor(qstr(palette[name])); };
    QPalette colours;
    colours.setColor(QPalette::Window, colour(Colour::BG));
    colours.setColor(QPalette::WindowText, colour(Colour::TEXT));
    colours.setColor(QPalette::Base, colour(Colour::PANEL_2));
    colours.setColor(QPalette::AlternateBase, colour(Colour::PANEL));
    colours.setColor(QPalette::Text, colour(Colour::TEXT));
    colours.setColor(QPalette::Button, colour(Colour::PANEL_2));
    colours.setColor(QPalette::ButtonText, colour(Colour::TEXT));
    colours.setColor(QPalette::BrightText, colour(Colour::RED));
    colours.setColor(QPalette::Highlight, colour(Colour::ACCENT));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::ToolTipBase, colour(Colour::PANEL));
    colours.setColor(QPalette::ToolTipText, colour(Colour::TEXT));
    colours.setColor(QPalette::PlaceholderText, colour(Colour::MUTED));
    colours.setColor(QPalette::Link, colour(Colour::ACCENT));
    colours.setColor(QPalette::LinkVisited, colour(Colour::ACCENT_HOVER));
    colours.setColor(QPalette::Light, colour(Colour::BORDER).lighter(130));
    colours.setColor(QPalette::Midlight, colour(Colour::BORDER));
    colours.setColor(QPalette::Mid, colour(Colour::PANEL_2));
    colours.setColor(QPalette::Dark, colour(Colour::PANEL));
    colours.setColor(QPalette::Shadow, colour(Colour::BG).darker(150));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, colour(Colour::MUTED));
    QApplication::setPalette(colours);
    hover_state().accent = colour(Colour::ACCENT);
}

void make_outlined_card(QFrame* frame, const Palette& palette, std::string_view background) {
    if (frame->objectName().isEmpty()) frame->setObjectName(QStringLiteral("card"));
    frame->setProperty(CARD_MARK, true);
    frame->setProperty(CARD_BACKGROUND, qstr(background.empty() ? palette[Colour::PANEL] : background));
    frame->setStyleSheet(card_style(frame, palette.corner_radius()));
    frame->setAttribute(Qt::WA_Hover);
    frame->installEventFilter(hover_filter());
}

bool is_outlined_card(const QWidget* widget) {
    return widget != nullptr && widget->property(CARD_MARK).toBool();
}

QFrame* hovered_card() {
    return hover_state().current;
}

void hover_on(QFrame* frame) {
    QFrame* target = target_under_pointer();
    if (target == nullptr && qualifies(frame)) target = frame;
    if (target == nullptr) return;
    make_current(target);
}

void hover_off(QFrame* frame) {
    HoverState& state = hover_state();
    if (frame == nullptr || state.current != frame) return;
    paint_bar(frame, false);
    state.current = nullptr;
}

QString map_colours(const QString& style, const QHash<QString, QString>& map) {
    if (map.isEmpty() || !style.contains(QLatin1Char('#'))) return style;
    QString result;
    result.reserve(style.size());
    qsizetype i = 0;
    while (i < style.size()) {
        if (style[i] == QLatin1Char('#') && i + 7 <= style.size()) {
            const QString token = style.mid(i, 7).toLower();
            const bool ends = i + 7 == style.size() || !style[i + 7].isLetterOrNumber();
            const auto mapped = ends ? map.constFind(token) : map.constEnd();
            if (mapped != map.constEnd()) {
                result += *mapped;
                i += 7;
                continue;
            }
        }
        result += style[i];
        ++i;
    }
    return result;
}

void recolour(QWidget* root, const Palette& before, const Palette& after) {
    const QHash<QString, QString> map = colour_map(before, after);
    HoverState& state = hover_state();
    paint_bar(state.current, false);
    state.current = nullptr;
    for (QWidget* widget : widgets_under(root)) {
        if (widget->objectName() == QLatin1String(ACCENT_BAR)) continue;
        if (!map.isEmpty()) {
            if (!widget->styleSheet().isEmpty())
                widget->setStyleSheet(map_colours(widget->styleSheet(), map));
            if (is_outlined_card(widget)) {
                const QString background = widget->property(CARD_BACKGROUND).toString();
                widget->setProperty(CARD_BACKGROUND, map_colours(background, map));
            }
            // Colours set through the widget's own palette (backgrounds of pages, bars and footers).
            QPalette colours = widget->palette();
            bool changed = false;
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                             QPalette::Text, QPalette::Button, QPalette::ButtonText}) {
                if (!(colours.resolveMask() & (1ULL << role))) continue;
                const auto mapped = map.constFind(colours.color(role).name().toLower());
                if (mapped == map.constEnd()) continue;
                colours.setColor(role, QColor(*mapped));
                changed = true;
            }
            if (changed) widget->setPalette(colours);
        }
        if (is_outlined_card(widget)) {
            auto* card = static_cast<QFrame*>(widget);
            card->setStyleSheet(card_style(card, after.corner_radius()));
        }
        widget->update();
    }
}

void scrub_outlines(QWidget* root) {
    HoverState& state = hover_state();
    paint_bar(state.current, false);
    state.current = nullptr;
    for (QWidget* widget : widgets_under(root)) {
        auto* frame = qobject_cast<QFrame*>(widget);
        if (frame == nullptr || is_outlined_card(frame)) continue;
        if (frame->inherits("QLabel")) continue;
        if (frame->frameShape() != QFrame::NoFrame) frame->setFrameShape(QFrame::NoFrame);
    }
}

}  // namespace vopa::theme
