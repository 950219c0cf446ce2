// The history page.
#include "hub/sessions/ui/history_page.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "hub/foundation/time_format.h"
#include "hub/i18n/translator.h"
#include "hub/sessions/history_summary.h"
#include "hub/sessions/ui/history_list.h"
#include "hub/sessions/ui/sessions_texts.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/theme/live_theme.h"

namespace vopa::sessions {

namespace {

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
        i18n::translated_q(texts::TOTAL, {fmt_duration(static_cast<double>(summary.total_seconds))}), box);
    label->setFont(ui_font(12, true));
    label->setStyleSheet(styles::text(palette[Colour::TEXT]));
    column->addWidget(label);
    auto* week = new QLabel(
        i18n::translated_q(texts::WEEK, {fmt_duration(static_cast<double>(summary.week_seconds))}), box);
    week->setObjectName("history_week");
    week->setFont(ui_font(9, true));
    week->setStyleSheet(styles::text(palette[Colour::ACCENT]));
    column->addWidget(week);
    if (!summary.top_titles.empty()) {
        std::string titles;
        for (std::size_t i = 0; i < summary.top_titles.size(); ++i) {
            if (i > 0) titles += "  •  ";
            const TitleTotal& top = summary.top_titles[i];
            titles += texts::title_label(top.title, top.kind) + " " + fmt_duration(static_cast<double>(top.seconds));
        }
        auto* top = new QLabel(i18n::translated_q(texts::MOST_USED, {titles}), box);
        top->setObjectName("history_top");
        top->setFont(ui_font(9));
        top->setWordWrap(true);
        top->setTextFormat(Qt::PlainText);
        top->setStyleSheet(styles::text(palette[Colour::MUTED]));
        column->addWidget(top);
    }
    return box;
}

HistoryList::Row entry_row(const Json& entry, const std::string& unknown, std::time_t now) {
    HistoryList::Row row;
    row.title = texts::title_label(json_text(entry, "title"), json_text(entry, "kind"));
    if (row.title.empty()) row.title = unknown;
    std::string when = json_text(entry, "ended_at");
    if (when.empty()) when = json_text(entry, "started_at");
    row.detail = texts::source_label(json_text(entry, "launcher")) + "  •  " +
                 fmt_duration(duration_of(entry)) + "  •  " + fmt_when(when, now);
    return row;
}

}  // namespace

void build_history_page(GameHub& hub, const History& history) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    hub.page_header(translated(texts::HISTORY_TITLE), translated(texts::HISTORY_SUBTITLE));
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* margins = new QVBoxLayout;
    margins->setContentsMargins(18, 0, 18, 10);
    margins->setSpacing(0);
    layout->addLayout(margins, 1);

    const Json& entries = history.entries();
    if (entries.empty()) {
        auto* none = new QLabel(i18n::translated_q(texts::NO_HISTORY), page);
        none->setObjectName("history_empty");
        none->setFont(ui_font(11));
        none->setStyleSheet(styles::text(palette[Colour::MUTED], palette[Colour::BG]));
        none->setContentsMargins(0, 40, 0, 40);
        margins->addWidget(none, 0, Qt::AlignTop);
        margins->addStretch(1);
        return;
    }
    const std::time_t now = std::time(nullptr);
    add_with_margins(margins, total_box(hub, page, summarize_history(entries, now)), 8, 6);
    const std::string unknown = translated(texts::UNKNOWN_TITLE);
    std::vector<HistoryList::Row> rows;
    rows.reserve(std::min(entries.size(), HISTORY_PAGE_ROWS));
    for (auto it = entries.rbegin(); it != entries.rend() && rows.size() < HISTORY_PAGE_ROWS; ++it)
        rows.push_back(entry_row(it->is_object() ? *it : Json::object(), unknown, now));
    // The rows are painted in one widget; the page does not change while it is shown.
    auto* list = new HistoryList(page, palette, &hub.ui_busy(), std::move(rows));
    list->setObjectName("history_list");
    margins->addSpacing(HistoryList::ROW_GAP);
    margins->addWidget(list, 1);
}

}  // namespace vopa::sessions
