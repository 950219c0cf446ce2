// The media page: the form that adds any streaming or media site, the built-in services in their
// groups, and the saved media sites.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "hub/i18n/translator.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/web/ui/page_parts.h"
#include "hub/web/ui/web_feature.h"
#include "hub/web/ui/web_pages.h"
#include "hub/web/web_library.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

// Service cards fill the grid row by row: card i goes to row i / 4 and column i % 4, so the sixth
// service (i = 5) lands in row 1, column 1.
constexpr int SERVICE_COLUMNS = 4;
// The picture at the start of a saved site's row (16:9).
constexpr QSize MEDIA_COVER_SIZE{112, 63};

// The minimum width of twelve average characters lines up the fields that follow the Website and
// Name labels, as long as both texts fit in that width.
QLabel* form_label(QWidget* parent, const Palette& palette, const std::string& text) {
    QLabel* label = parts::label(parent, palette[Colour::MUTED], text, 8, true);
    label->setMinimumWidth(QFontMetrics(label->font()).averageCharWidth() * 12);
    return label;
}

// The field starts with the text kept in the page's state, so a rebuilt form shows what was typed
// before.
QLineEdit* form_field(QWidget* parent, const Palette& palette, const char* object_name, double points,
                      const std::string& text) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(object_name);
    field->setFont(ui_font(points));
    field->setFrame(false);
    field->setStyleSheet(styles::line_edit(palette[Colour::TEXT], palette[Colour::PANEL_2], "8px 6px"));
    field->setText(qstr(text));
    return field;
}

// The fixed height of 155 keeps every card in a grid row the same size. The stretch above the
// button pins it to the bottom edge, whatever length the description has.
QFrame* service_card(QWidget* parent, GameHub& hub, const MediaService& service, std::function<void()> open) {
    const Palette& palette = hub.palette();
    QFrame* card = parts::card(parent, palette, "media_service");
    card->setMinimumWidth(260);
    card->setFixedHeight(155);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 11, 14, 10);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(9);
    top->addWidget(parts::label(card, palette[Colour::TEXT], std::string(service.icon), 22));
    QLabel* name = parts::label(card, palette[Colour::TEXT], std::string(service.name), 11, true);
    name->setObjectName("service_name");
    top->addWidget(name, 1);
    column->addLayout(top);
    column->addSpacing(3);
    QLabel* description =
        parts::label(card, palette[Colour::MUTED], translated(service.description), 8, false, 225);
    // Two lines are always reserved, so a one-line description leaves the same gap as a two-line
    // one and the Open buttons stay level across a row.
    description->setMinimumHeight(2 * QFontMetrics(description->font()).lineSpacing());
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(description);
    column->addSpacing(2);
    column->addStretch(1);
    QPushButton* button =
        parts::primary_button(card, palette, translated(texts::OPEN), "6px 12px", std::move(open));
    button->setObjectName("service_open");
    column->addWidget(button, 0, Qt::AlignLeft);
    return card;
}

}  // namespace

// Builds the add form from the kept state: media_link_text_, media_name_text_, media_category_ and
// media_working_. A rebuilt page therefore shows the same entries. The widgets are stored at the
// end so other members can reach the live form of the current build.
QWidget* WebPages::media_add_card(QWidget* parent) {
    const Palette& palette = hub_.palette();
    QFrame* card = parts::card(parent, palette, "media_add_card");
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 13, 14, 14);
    column->setSpacing(3);
    column->addWidget(
        parts::label(card, palette[Colour::TEXT], translated(texts::MEDIA_ADD_TITLE), 13, true));
    column->addWidget(
        parts::label(card, palette[Colour::MUTED], translated(texts::MEDIA_ADD_TEXT), 8, false, 1030));
    column->addSpacing(8);

    auto* first = new QHBoxLayout;
    first->setSpacing(7);
    first->addWidget(form_label(card, palette, translated(texts::WEBSITE_LABEL)));
    // The link row holds a label, a field that takes all spare width (stretch 1) and the Paste
    // button.
    QLineEdit* link = form_field(card, palette, "media_link", 10, media_link_text_);
    first->addWidget(link, 1);
    QPushButton* paste =
        parts::secondary_button(card, palette, translated(texts::PASTE), palette[Colour::TEXT], "8px 12px",
                                [this] { paste_media_link(); });
    paste->setObjectName("media_paste");
    first->addWidget(paste);
    column->addLayout(first);
    column->addSpacing(8);

    auto* second = new QHBoxLayout;
    second->setSpacing(0);
    second->addWidget(form_label(card, palette, translated(texts::NAME_LABEL)));
    second->addSpacing(7);
    QLineEdit* name = form_field(card, palette, "media_name", 9, media_name_text_);
    // The name field keeps at least thirty average characters, so the category menu and the add
    // button beside it cannot squeeze it narrow.
    name->setMinimumWidth(QFontMetrics(name->font()).averageCharWidth() * 30);
    second->addWidget(name, 1);
    second->addSpacing(10);
    second->addWidget(parts::label(card, palette[Colour::MUTED], translated(texts::CATEGORY_LABEL), 8, true));
    second->addSpacing(10);
    QComboBox* menu = media_category_menu(card);
    second->addWidget(menu);
    second->addSpacing(8);
    // The label and the enabled state come from media_working_ when the form is built. After that,
    // only code that holds media_add_button_ can change them.
    QPushButton* add = parts::primary_button(
        card, palette, translated(media_working_ ? texts::DETECTING : texts::DETECT_AND_SAVE), "8px 14px",
        [this] { add_custom_media_site(); });
    add->setObjectName("media_add");
    add->setFont(ui_font(9, true));
    add->setEnabled(!media_working_);
    second->addWidget(add);
    column->addLayout(second);

    // From here on, edits flow back into the member state through the connections. The menu's
    // index was set earlier, before it was connected, so setting it wrote nothing back.
    connect_media_form(link, name, menu);
    media_link_entry_ = link;
    media_name_entry_ = name;
    media_kind_menu_ = menu;
    media_add_button_ = add;
    return card;
}

// The category menu of the media form, on the category chosen last.
QComboBox* WebPages::media_category_menu(QWidget* card) {
    const Palette& palette = hub_.palette();
    auto* menu = new QComboBox(card);
    menu->setObjectName("media_category");
    menu->setFont(ui_font(9));
    menu->setView(new QListView(menu));
    // Items are added in MEDIA_CATEGORIES order, so a menu index equals a position in that list;
    // media_category_ is kept as such an index.
    for (const MediaCategory& category : MEDIA_CATEGORIES)
        menu->addItem(i18n::translated_q(category.name));
    // This runs before connect_media_form, so selecting the kept category fires no handler that
    // writes it back.
    menu->setCurrentIndex(static_cast<int>(media_category_));
    // Seventeen characters set the menu's minimum width, so changing the category does not resize
    // the row.
    menu->setMinimumContentsLength(17);
    // The four placeholders take the closed menu's colours, the pressed background, the popup's
    // colours and the accent used for the highlighted item.
    menu->setStyleSheet(QStringLiteral("QComboBox { %1 border: none; padding: 6px 8px; }"
                                       " QComboBox:on { background: %2; }"
                                       " QComboBox QAbstractItemView { %3 selection-background-color: %4;"
                                       " selection-color: white; }")
                            .arg(styles::text(palette[Colour::TEXT], palette[Colour::PANEL_2]), qstr(BUTTON_PRESSED),
                                 styles::text(palette[Colour::TEXT], palette[Colour::PANEL_2]),
                                 qstr(palette[Colour::ACCENT])));
    return menu;
}

// Each connection uses its widget as context, so it ends when that build's widget is deleted.
void WebPages::connect_media_form(QLineEdit* link, QLineEdit* name, QComboBox* menu) {
    QObject::connect(link, &QLineEdit::textChanged, link,
                     [this](const QString& text) { media_link_text_ = text.toStdString(); });
    // Pressing Enter in the link field starts the same save as the add button.
    QObject::connect(link, &QLineEdit::returnPressed, link, [this] { add_custom_media_site(); });
    QObject::connect(name, &QLineEdit::textChanged, name,
                     [this](const QString& text) { media_name_text_ = text.toStdString(); });
    QObject::connect(menu, &QComboBox::currentIndexChanged, menu, [this](int index) {
        // QComboBox reports -1 when it has no current item; that value is ignored so the kept
        // category stays valid.
        if (index >= 0) media_category_ = static_cast<std::size_t>(index);
    });
}

// Builds the whole page in a fixed order: header and scroll frame, add form, built-in groups,
// saved sites, then a stretch that keeps the content at the top.
void WebPages::build_media_page(GameHub& hub) {
    ++generation_;
    waiting_covers_.clear();
    ScrollFrame* frame = create_media_frame(hub);
    connect_media_scroll(frame);
    QWidget* section = frame->inner();
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(0);
    column->addSpacing(4);
    column->addWidget(media_add_card(section));
    load_media_groups(hub, section, column);
    load_saved_media(hub, section, column);
    column->addStretch(1);
    // The scroll position is restored last, once all content is in the column; a position of 0 is
    // already the top.
    if (media_position_ > 0) frame->restore(media_position_);
}

ScrollFrame* WebPages::create_media_frame(GameHub& hub) {
    const Palette& palette = hub.palette();
    QWidget* page = hub.page();
    hub.page_header(translated(texts::MEDIA_TITLE), translated(texts::MEDIA_SUBTITLE));
    // The page's layout must be a QVBoxLayout; qobject_cast gives null for any other kind.
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* margins = new QVBoxLayout;
    margins->setContentsMargins(14, 0, 14, 10);
    auto* frame = new ScrollFrame(page, &hub.ui_busy(), palette[Colour::BG]);
    frame->setObjectName("media_scroll");
    margins->addWidget(frame, 1);
    layout->addLayout(margins, 1);
    // frame_ records the frame of the latest build, which the scroll handler compares against.
    frame_ = frame;
    return frame;
}

void WebPages::connect_media_scroll(ScrollFrame* frame) {
    // Only the current frame may record its position. A frame from an earlier build that still
    // reports a change cannot overwrite media_position_.
    QObject::connect(frame->verticalScrollBar(), &QScrollBar::valueChanged, frame, [this, frame] {
        if (frame == frame_) media_position_ = frame->position();
    });
}

// Each group gets a heading with 14 px above it and its own four-column grid.
void WebPages::load_media_groups(GameHub& hub, QWidget* section, QVBoxLayout* column) {
    const Palette& palette = hub.palette();
    for (const MediaGroup& group : MEDIA_GROUPS) {
        parts::heading(column, palette, translated(group.name), 14);
        auto* grid_box = new QWidget(section);
        grid_box->setObjectName("media_group");
        auto* grid = new QGridLayout(grid_box);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(18);
        grid->setVerticalSpacing(16);
        // Equal stretch on all four columns keeps cards the same width, even in a group with fewer
        // than four services.
        for (int i = 0; i < SERVICE_COLUMNS; ++i)
            grid->setColumnStretch(i, 1);
        // The service is captured by value in the click handler, so the handler still holds its
        // name, address and kind after this loop's vector is gone.
        const std::vector<MediaService> services = media_services_of(group.kind);
        for (std::size_t i = 0; i < services.size(); ++i) {
            const MediaService& service = services[i];
            grid->addWidget(service_card(grid_box, hub, service,
                                         [this, service] {
                                             feature_.open_web_item(std::string(service.name),
                                                                    std::string(service.url),
                                                                    std::string(service.kind), true);
                                         }),
                            static_cast<int>(i / SERVICE_COLUMNS), static_cast<int>(i % SERVICE_COLUMNS));
        }
        column->addWidget(grid_box);
    }
}

// The saved sites follow under a heading with 20 px above it. With no saved site, the empty notice
// is shown and the rows box is still added, empty.
void WebPages::load_saved_media(GameHub& hub, QWidget* section, QVBoxLayout* column) {
    const Palette& palette = hub.palette();
    parts::heading(column, palette, translated(texts::SAVED_MEDIA_HEADING), 20);
    std::vector<WebItem> sites = saved_media_sites(library_.items());
    if (sites.empty()) {
        QLabel* none = parts::label(section, palette[Colour::MUTED], translated(texts::NO_SAVED_MEDIA), 10);
        none->setObjectName("saved_media_empty");
        column->addWidget(none);
    }
    auto* rows_box = new QWidget(section);
    rows_box->setObjectName("saved_media");
    auto* rows = new QVBoxLayout(rows_box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    column->addWidget(rows_box);
    build_in_batches(
        rows_box, std::move(sites), false, [this, &hub](QWidget* chunk, const WebItem& item, std::size_t) {
            // Missing fields fall back: a nameless site shows the default media name and a site
            // without a kind counts as "media".
            const std::string name = text_or(item.name, translated(texts::DEFAULT_MEDIA_NAME));
            const std::string url = text_or(item.url);
            const std::string kind = text_or(item.kind, "media");
            // The detail line joins the kind's display name and the site's origin with a bullet,
            // for example "<kind name>  •  <origin>".
            const std::string detail = media_kind_name(kind) + "  •  " + media_origin(item);
            std::function<void()> remove;
            // A missing user_added flag counts as false. Built-in entries then get no remove
            // callback, and entry_row leaves out their Remove button.
            if (item.user_added.value_or(false)) remove = [this, item] { remove_custom_media_site(item); };
            QFrame* row = parts::entry_row(
                chunk, hub, name, detail,
                [this, name, url, kind] { feature_.open_web_item(name, url, kind, false); },
                std::move(remove));
            const Palette& colours = hub.palette();
            auto* picture = new parts::CoverPicture(QStringLiteral("🎬"), row);
            picture->setObjectName("media_cover");
            picture->setFixedSize(MEDIA_COVER_SIZE);
            picture->setFont(ui_font(20));
            picture->setStyleSheet(styles::text(colours[Colour::TEXT], colours[Colour::PANEL_2]));
            // entry_row gives the row a QHBoxLayout, so the cast holds. Index 0 puts the picture
            // before the name column.
            static_cast<QBoxLayout*>(row->layout())->insertWidget(0, picture);
            // The cached file is named by the id; a site without one keeps the placeholder.
            if (item.id) bind_online_cover(item, picture);
            chunk->layout()->addWidget(row);
        });
}

}  // namespace vopa::web
