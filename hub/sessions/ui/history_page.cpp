// The history page.
#include "hub/sessions/ui/history_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "hub/foundation/time_format.h"
#include "hub/i18n/translator.h"
#include "hub/sessions/history_summary.h"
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

QFrame* total_box(GameHub& hub, QWidget* parent, const HistorySummary& summary) {
    const Palette& palette = hub.palette();
    auto* box = new QFrame(parent);
    box->setObjectName("history_total");
    theme::make_outlined_card(box, palette);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(4);
    auto* label = new QLabel(
        qstr(hub.text(texts::TOTAL_PREFIX) + fmt_duration(static_cast<double>(summary.total_seconds))), box);
    label->setFont(ui_font(12, true));
    label->setStyleSheet(styles::text(palette[Colour::TEXT]));
    column->addWidget(label);
    auto* week = new QLabel(
        qstr(hub.text(texts::WEEK_PREFIX) + fmt_duration(static_cast<double>(summary.week_seconds))), box);
    week->setObjectName("history_week");
    week->setFont(ui_font(9, true));
    week->setStyleSheet(styles::text(palette[Colour::ACCENT]));
    column->addWidget(week);
    if (!summary.top_titles.empty()) {
        std::string most = hub.text(texts::MOST_PLAYED_PREFIX);
        for (std::size_t i = 0; i < summary.top_titles.size(); ++i) {
            if (i > 0) most += "  •  ";
            most += summary.top_titles[i].title + " " +
                    fmt_duration(static_cast<double>(summary.top_titles[i].seconds));
        }
        auto* top = new QLabel(qstr(most), box);
        top->setObjectName("history_top");
        top->setFont(ui_font(9));
        top->setWordWrap(true);
        top->setTextFormat(Qt::PlainText);
        top->setStyleSheet(styles::text(palette[Colour::MUTED]));
        column->addWidget(top);
    }
    return box;
}

QFrame* entry_row(QWidget* parent, const Palette& palette, const Json& entry, const std::string& unknown,
                  std::time_t now, bool english) {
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
    when = fmt_when(when, now, english);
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
    const std::time_t now = std::time(nullptr);
    const bool english = i18n::active_language() == "en";
    add_with_margins(column, total_box(hub, frame->inner(), summarize_history(entries, now)), 8, 6);
    const std::string unknown = hub.text(texts::UNKNOWN_TITLE);
    std::size_t shown = 0;
    for (auto it = entries.rbegin(); it != entries.rend() && shown < HISTORY_PAGE_ROWS; ++it, ++shown)
        add_with_margins(column,
                         entry_row(frame->inner(), palette, it->is_object() ? *it : Json::object(), unknown,
                                   now, english),
                         8, 4);
    column->addStretch(1);
}

}  // namespace vopa::sessions
