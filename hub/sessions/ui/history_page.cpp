// The history page.
#include "hub/sessions/ui/history_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "hub/foundation/time_format.h"
#include "hub/sessions/ui/sessions_texts.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/theme/live_theme.h"

namespace vopa::sessions {

namespace {

std::string text_of(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double duration_of(const Json& entry) {
    auto it = entry.find("duration");
    return it != entry.end() && it->is_number() ? it->get<double>() : 0.0;
}

// A box with even margins around it, added to `column`.
void add_with_margins(QVBoxLayout* column, QWidget* box, int horizontal, int vertical) {
    auto* margins = new QVBoxLayout;
    margins->setContentsMargins(horizontal, vertical, horizontal, vertical);
    margins->addWidget(box);
    column->addLayout(margins);
}

QFrame* total_box(QWidget* parent, const Palette& palette, const std::string& prefix, double total) {
    auto* summary = new QFrame(parent);
    summary->setObjectName("history_total");
    theme::make_outlined_card(summary, palette);
    auto* row = new QHBoxLayout(summary);
    row->setContentsMargins(14, 12, 14, 12);
    auto* label = new QLabel(qstr(prefix + fmt_duration(total)), summary);
    label->setFont(ui_font(12, true));
    label->setStyleSheet(styles::text(palette[Colour::TEXT]));
    row->addWidget(label);
    return summary;
}

QFrame* entry_row(QWidget* parent, const Palette& palette, const Json& entry, const std::string& unknown) {
    auto* row = new QFrame(parent);
    row->setObjectName("history_row");
    theme::make_outlined_card(row, palette);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 10, 12, 10);
    std::string title = text_of(entry, "title");
    if (title.empty()) title = unknown;
    auto* title_label = new QLabel(qstr(title), row);
    title_label->setFont(ui_font(10, true));
    title_label->setStyleSheet(styles::text(palette[Colour::TEXT]));
    std::string when = text_of(entry, "ended_at");
    if (when.empty()) when = text_of(entry, "started_at");
    auto* detail = new QLabel(
        qstr(text_of(entry, "launcher") + "  •  " + fmt_duration(duration_of(entry)) + "  •  " + when), row);
    detail->setFont(ui_font(8));
    detail->setStyleSheet(styles::text(palette[Colour::MUTED]));
    layout->addWidget(title_label, 1);
    layout->addWidget(detail);
    return row;
}

}  // namespace

void build_history_page(GameHub& hub, const History& history) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    hub.page_header(hub.text(texts::HISTORY_TITLE), hub.text(texts::HISTORY_SUBTITLE));
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* margins = new QVBoxLayout;
    margins->setContentsMargins(18, 0, 18, 10);
    auto* frame = new ScrollFrame(page, &hub.ui_busy(), palette[Colour::BG]);
    frame->setObjectName("history_list");
    margins->addWidget(frame, 1);
    layout->addLayout(margins, 1);

    auto* column = new QVBoxLayout(frame->inner());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const Json& entries = history.entries();
    if (entries.empty()) {
        auto* none = new QLabel(qstr(hub.text(texts::NO_HISTORY)), frame->inner());
        none->setObjectName("history_empty");
        none->setFont(ui_font(11));
        none->setStyleSheet(styles::text(palette[Colour::MUTED], palette[Colour::BG]));
        none->setContentsMargins(0, 40, 0, 40);
        column->addWidget(none);
        column->addStretch(1);
        return;
    }
    double total = 0;
    for (const Json& entry : entries) {
        if (entry.is_object()) total += duration_of(entry);
    }
    add_with_margins(column, total_box(frame->inner(), palette, hub.text(texts::TOTAL_PREFIX), total), 8, 6);
    const std::string unknown = hub.text(texts::UNKNOWN_TITLE);
    std::size_t shown = 0;
    for (auto it = entries.rbegin(); it != entries.rend() && shown < HISTORY_PAGE_ROWS; ++it, ++shown)
        add_with_margins(column,
                         entry_row(frame->inner(), palette, it->is_object() ? *it : Json::object(), unknown),
                         8, 4);
    column->addStretch(1);
}

}  // namespace vopa::sessions
