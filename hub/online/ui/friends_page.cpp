// The friends and chat page.
#include "hub/online/ui/friends_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/text.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/online/online_settings.h"
#include "hub/online/online_texts.h"
#include "hub/online/ui/online_module.h"
#include "hub/sessions/process_watch.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/page_kit.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"
#include "hub/shell/ui_busy.h"
#include "hub/shell/widget_styles.h"
#include "hub/shell/wrapped_label.h"
#include "hub/theme/live_theme.h"

namespace vopa::online {

namespace {

// Wrap width for message texts only; names and the other labels are not wrapped.
constexpr int CHAT_WRAP_PX = 650;
// The online column keeps this width; the chat column takes the rest of the row through its
// stretch factor of 1.
constexpr int ONLINE_COLUMN_PX = 330;

// Every box of the page shows plain text: relay data never turns into markup or links there.
const BoxStyle PLAIN_BOX{.plain_text = true};

// A label for text that came through the relay: always plain text, never a link; wrapped at `wrap`
// pixels when that is above 0.
QLabel* relay_label(const std::string& text, QWidget* parent, int wrap = 0) {
    // The text is set only after the plain text format, so it is never read as rich text.
    QLabel* label = wrap > 0 ? new WrappedLabel(QString(), wrap, parent) : new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setOpenExternalLinks(false);
    label->setText(qstr(text));
    return label;
}

// A widget carries at most one layout, so repeated renders reuse the existing vertical layout
// instead of stacking new ones.
QVBoxLayout* column_layout(QWidget* widget) {
    if (auto* layout = qobject_cast<QVBoxLayout*>(widget->layout())) return layout;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QPushButton* flat_button(QWidget* parent, std::string_view text, std::string_view background,
                         std::string_view text_colour, const Palette& palette, double points, bool bold) {
    auto* button = new QPushButton(button_text(text), parent);
    button->setFont(ui_font(points, bold));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // Only the normal colours vary; on hover every flat button turns to the accent hover colour
    // with white text.
    button->setStyleSheet(
        styles::flat_button(background, text_colour, palette[Colour::ACCENT_HOVER], "white", "5px 9px"));
    return button;
}

}  // namespace

// watch_ is a reference, so the watch must outlive the page.
FriendsPage::FriendsPage(sessions::ProcessWatch& watch) : watch_(watch) {}

FriendsPage::~FriendsPage() = default;

void FriendsPage::attach(GameHub& hub) {
    hub_ = &hub;
    // The hooks are given by position in RelayLinkHooks' field order: settings, current game,
    // connection changed, users changed, messages changed.
    RelayLinkHooks hooks{
        [&hub] { return hub.settings().snapshot(); },
        [this] { return watch_.current_game_name(); },
        [this](const RelayConnection&) {
            // A connection change also redraws the online list, because the text of an empty list
            // depends on the connection state.
            show_connection();
            if (shown()) render_online_users();
        },
        [this] {
            if (shown()) render_online_users();
        },
        [this] { on_messages_changed(); },
    };
    // The first tick runs FIRST_TICK_MS after this start; show_connection then shows the
    // CONNECTING state right away.
    link_ = std::make_unique<RelayLink>(hub.services().window, hub.services().hosts.relay, std::move(hooks));
    link_->start();
    show_connection();
    // A window destroyed without its close sequence must not be reached by a later tick.
    QObject::connect(&hub, &QObject::destroyed, [this] { detach(); });
}

void FriendsPage::detach() {
    // Destroying the link stops its calls in flight; with hub_ cleared, the null checks in every
    // method turn later calls into no-ops.
    link_.reset();
    hub_ = nullptr;
}

void FriendsPage::rebuild_client() {
    // Before attach there is no link, and only the indicator is refreshed.
    if (link_) link_->rebuild_client();
    show_connection();  // online mode may have been switched
}

void FriendsPage::show_connection() {
    if (hub_ == nullptr || !link_) return;
    const RelayConnection& connection = link_->state().connection;
    // Red stays for NOT_CONNECTED; CONNECTED turns it green and CONNECTING yellow.
    Colour colour = Colour::RED;
    if (connection.state == RelayConnection::State::CONNECTED) colour = Colour::GREEN;
    if (connection.state == RelayConnection::State::CONNECTING) colour = Colour::YELLOW;
    const bool enabled = hub_->settings().get(ONLINE_ENABLED);
    // With online mode off the badge text is empty, while the full connection text is still passed
    // along.
    hub_->set_indicator("online", enabled ? connection_badge(connection) : std::string(), colour,
                        connection_text(connection));
    // The label exists only once create_online_column has run; before that, only the indicator is
    // updated.
    if (connection_label_) {
        connection_label_->setText(qstr(connection_text(connection)));
        connection_label_->setStyleSheet(styles::text(hub_->palette()[colour]));
    }
}

void FriendsPage::on_messages_changed() {
    // Order matters: the open chat's marks move first, so show_unread counts its new messages as
    // read.
    render_chat_messages();
    mark_open_chat_read();
    show_unread();
}

void FriendsPage::mark_open_chat_read() {
    // Only a private chat on the shown page moves marks; the global chat has none.
    if (!shown() || !link_ || link_->state().chat_target == GLOBAL_TARGET) return;
    const Json marks = hub_->settings().value(online::CHAT_READ);
    const Json marked = marked_read(marks, link_->state().chat_messages, link_->state().chat_target);
    // Written only when a mark moved, so a drain with nothing new for this partner does not write
    // the settings.
    if (marked != marks) hub_->settings().set(online::CHAT_READ, marked);
}

std::map<std::string, int> FriendsPage::unread() const {
    if (hub_ == nullptr || !link_) return {};
    // The user's own client id keeps their own messages out of the counts.
    return unread_by_sender(link_->state().chat_messages, hub_->settings().get(CLIENT_ID),
                            hub_->settings().value(online::CHAT_READ));
}

void FriendsPage::show_unread() {
    if (hub_ == nullptr) return;
    int total = 0;
    for (const auto& [sender, count] : unread())
        total += count;
    // An empty text clears the page badge; with 2 and 1 unread it shows "✉ 3".
    hub_->set_page_badge(online::FRIENDS_PAGE, total > 0 ? texts::unread_badge(total) : std::string());
    if (shown()) render_online_users();
}

std::string FriendsPage::send_problem_text() const {
    // Empty while no send has failed; otherwise the text for the last send's problem and status.
    return send_problem_.problem == RelayProblem::NONE
               ? std::string()
               : not_sent_text(send_problem_.problem, send_problem_.status);
}

bool FriendsPage::shown() const {
    // isAncestorOf makes sure friends_list_ belongs to the page displayed now and not to an
    // earlier build of it.
    return hub_ != nullptr && friends_list_ && hub_->current_page() == online::FRIENDS_PAGE &&
           hub_->page() != nullptr && hub_->page()->isAncestorOf(friends_list_);
}

// ---- the page ---------------------------------------------------------------------------------

void FriendsPage::build(GameHub& hub) {
    hub_ = &hub;
    QWidget* page = hub.page();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    hub.page_header(translated(texts::FRIENDS_TITLE), translated(texts::FRIENDS_SUBTITLE));

    // Without online mode or a link only the notice is built; none of the column widgets are
    // created.
    if (!hub.settings().get(ONLINE_ENABLED) || !link_) {
        create_disabled_notice(hub);
        return;
    }

    auto* body = new QHBoxLayout;
    body->setContentsMargins(22, 0, 22, 12);
    body->setSpacing(10);

    QFrame* left = create_online_column(hub);
    QFrame* right = create_chat_column(hub);
    body->addWidget(left);
    body->addWidget(right, 1);
    layout->addLayout(body, 1);

    // Runs last, because each render returns early while its widgets do not exist.
    load_chat_state();
}

void FriendsPage::create_disabled_notice(GameHub& hub) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    auto* margins = new QVBoxLayout;
    margins->setContentsMargins(26, 0, 26, 0);
    auto* box = new QFrame(page);
    box->setObjectName("online_disabled");
    theme::make_outlined_card(box, palette);
    auto* box_layout = new QVBoxLayout(box);
    box_layout->setContentsMargins(14, 14, 14, 14);
    auto* notice = new QLabel(qstr(translated(texts::ONLINE_DISABLED)), box);
    notice->setFont(ui_font(10));
    notice->setStyleSheet(styles::text(palette[Colour::MUTED]));
    notice->setWordWrap(true);
    box_layout->addWidget(notice);
    margins->addWidget(box);
    layout->addLayout(margins);
    // The stretch keeps the notice at the top of the page.
    layout->addStretch(1);
}

// Left: who is online.
QFrame* FriendsPage::create_online_column(GameHub& hub) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    auto* left = new QFrame(page);
    left->setObjectName("online_column");
    theme::make_outlined_card(left, palette);
    left->setFixedWidth(ONLINE_COLUMN_PX);
    auto* left_layout = new QVBoxLayout(left);
    left_layout->setContentsMargins(0, 0, 0, 0);
    left_layout->setSpacing(0);
    auto* heading = new QLabel(qstr(translated(texts::ONLINE_HEADING)), left);
    heading->setFont(ui_font(11, true));
    heading->setStyleSheet(styles::text(palette[Colour::TEXT]));
    heading->setContentsMargins(12, 12, 12, 4);
    left_layout->addWidget(heading);
    auto* connection = new QLabel(left);
    connection->setObjectName("online_connection");
    connection->setFont(ui_font(8));
    connection->setWordWrap(true);
    connection->setContentsMargins(12, 0, 12, 8);
    // Kept so show_connection can update the text and colour later.
    connection_label_ = connection;
    left_layout->addWidget(connection);
    auto* users_scroll = new ScrollFrame(left, &hub.ui_busy(), palette[Colour::PANEL]);
    users_scroll->setObjectName("friends_scroll");
    auto* list = users_scroll->inner();
    list->setObjectName("friends_list");
    auto* list_layout = column_layout(list);
    list_layout->setContentsMargins(8, 8, 8, 8);
    list_layout->setSpacing(3);
    left_layout->addWidget(users_scroll, 1);
    // Set last: shown() and render_online_users rely on it to know the column exists.
    friends_list_ = list;
    return left;
}

// Right: the chat.
QFrame* FriendsPage::create_chat_column(GameHub& hub) {
    QWidget* page = hub.page();
    const Palette& palette = hub.palette();
    auto* right = new QFrame(page);
    right->setObjectName("chat_column");
    theme::make_outlined_card(right, palette);
    auto* right_layout = new QVBoxLayout(right);
    right_layout->setContentsMargins(0, 0, 0, 0);
    right_layout->setSpacing(0);

    auto* top = new QWidget(right);
    paint_background(top, palette[Colour::PANEL_2]);
    auto* top_row = new QHBoxLayout(top);
    top_row->setContentsMargins(10, 8, 10, 8);
    // Built through relay_label because it can show a partner's name that came through the relay.
    auto* target = relay_label(translated(texts::GLOBAL_CHAT), top);
    target->setObjectName("chat_target_label");
    target->setFont(ui_font(10, true));
    target->setStyleSheet(styles::text(palette[Colour::TEXT], "transparent"));
    chat_target_label_ = target;
    top_row->addWidget(target, 1);
    auto* global = flat_button(top, translated(texts::GLOBAL_BUTTON), palette[Colour::ACCENT], "white",
                               palette, 9, false);
    global->setObjectName("chat_global");
    // With the button as context, the connection ends when the button is destroyed.
    QObject::connect(global, &QPushButton::clicked, global, [this] { select_global_chat(); });
    top_row->addWidget(global);
    right_layout->addWidget(top);

    auto* scroll = new ScrollFrame(right, &hub.ui_busy(), palette[Colour::PANEL]);
    scroll->setObjectName("chat_scroll");
    column_layout(scroll->inner())->setContentsMargins(6, 6, 6, 6);
    chat_scroll_ = scroll;
    right_layout->addWidget(scroll, 1);

    right_layout->addWidget(create_composer(hub, right));
    return right;
}

QWidget* FriendsPage::create_composer(GameHub& hub, QWidget* right) {
    const Palette& palette = hub.palette();
    auto* composer = new QWidget(right);
    paint_background(composer, palette[Colour::PANEL_2]);
    auto* composer_column = new QVBoxLayout(composer);
    composer_column->setContentsMargins(8, 8, 8, 8);
    composer_column->setSpacing(4);
    auto* composer_row = new QHBoxLayout;
    composer_row->setContentsMargins(0, 0, 0, 0);
    composer_column->addLayout(composer_row);
    auto* entry = new QLineEdit(composer);
    entry->setObjectName("chat_entry");
    entry->setFont(ui_font(10));
    entry->setFrame(false);
    entry->setStyleSheet(styles::line_edit(palette[Colour::TEXT], palette[Colour::PANEL], "7px 6px"));
    // The same cap as RelayClient::send applies, so the field never holds more than the relay is
    // sent.
    entry->setMaxLength(static_cast<int>(RelayClient::TEXT_CHARS));
    // A rebuilt page restores the unsent draft and, during a send, the read-only state, so the
    // text survives navigation and no second send starts.
    entry->setText(qstr(draft_));
    entry->setReadOnly(sending_);
    chat_entry_ = entry;
    composer_row->addWidget(entry, 1);
    auto* send =
        flat_button(composer, translated(texts::SEND), palette[Colour::ACCENT], "white", palette, 9, false);
    send->setObjectName("chat_send");
    composer_row->addWidget(send);
    // A rebuilt page shows the last send's failure again, if there was one.
    auto* problem = new QLabel(qstr(send_problem_text()), composer);
    problem->setObjectName("chat_send_problem");
    problem->setFont(ui_font(8));
    problem->setWordWrap(true);
    problem->setStyleSheet(styles::text(palette[Colour::RED]));
    problem->setVisible(send_problem_.problem != RelayProblem::NONE);
    send_problem_label_ = problem;
    composer_column->addWidget(problem);
    connect_composer(entry, send);
    return composer;
}

void FriendsPage::connect_composer(QLineEdit* entry, QPushButton* send) {
    QObject::connect(entry, &QLineEdit::returnPressed, entry, [this] { send_chat(); });
    // draft_ follows every change, including those that setText makes.
    QObject::connect(entry, &QLineEdit::textChanged, entry,
                     [this](const QString& text) { draft_ = text.toStdString(); });
    QObject::connect(send, &QPushButton::clicked, send, [this] { send_chat(); });
}

void FriendsPage::load_chat_state() {
    // Same order as on_messages_changed, after the label and the indicator are set.
    update_target_label();
    show_connection();
    render_chat_messages();
    mark_open_chat_read();
    show_unread();  // draws the online list with its unread marks
}

void FriendsPage::update_target_label() {
    if (!chat_target_label_ || !link_ || hub_ == nullptr) return;
    const bool global = link_->state().chat_target == GLOBAL_TARGET;
    // The partner's name is kept apart from the online list, so the heading stays right after the
    // partner leaves it.
    chat_target_label_->setText(
        qstr(global ? translated(texts::GLOBAL_CHAT) : translated(texts::PRIVATE_CHAT, {chat_target_name_})));
}

void FriendsPage::render_online_users() {
    if (!friends_list_ || !link_ || hub_ == nullptr) return;
    const Palette& palette = hub_->palette();
    QVBoxLayout* layout = column_layout(friends_list_);
    // Rebuilt from scratch on each call: the old rows are cleared, then every row is added again.
    clear_layout(layout);
    const std::vector<Json> users = shown_users(link_->state().online_users, hub_->settings().get(CLIENT_ID));
    if (users.empty()) {
        // An empty list only means nobody else is online while the relay is reached.
        UiText empty_text = texts::NOT_CONNECTED;
        if (link_->state().connection.state == RelayConnection::State::CONNECTED)
            empty_text = texts::NOBODY_ONLINE;
        if (link_->state().connection.state == RelayConnection::State::CONNECTING)
            empty_text = texts::CONNECTING;
        auto* nobody = new QLabel(qstr(translated(empty_text)), friends_list_);
        nobody->setObjectName("friends_nobody");
        nobody->setFont(ui_font(9));
        nobody->setStyleSheet(styles::text(palette[Colour::MUTED]));
        nobody->setWordWrap(true);
        layout->addWidget(nobody);
    }
    // Computed once per render and shared by all rows.
    const std::map<std::string, int> unread_counts = unread();
    for (const Json& user : users)
        layout->addWidget(create_user_row(user, unread_counts));
    // Who the user blocked, so that a block can be undone.
    const std::vector<Json> blocked = blocked_users(hub_->settings().value(online::BLOCKED_USERS));
    if (!blocked.empty()) {
        auto* heading = new QLabel(qstr(translated(texts::BLOCKED_HEADING)), friends_list_);
        heading->setObjectName("blocked_heading");
        heading->setFont(ui_font(8, true));
        heading->setStyleSheet(styles::text(palette[Colour::MUTED]));
        heading->setContentsMargins(4, 12, 4, 2);
        layout->addWidget(heading);
    }
    for (const Json& user : blocked)
        layout->addWidget(create_blocked_row(user));
    // The stretch keeps the rows at the top of the column.
    layout->addStretch(1);
}

// One online user: name, game, unread badge and the chat, join and block buttons.
QWidget* FriendsPage::create_user_row(const Json& user, const std::map<std::string, int>& unread_counts) {
    const Palette& palette = hub_->palette();
    auto* row = new QWidget(friends_list_);
    row->setObjectName("friend_row");
    paint_background(row, palette[Colour::PANEL_2]);
    auto* row_layout = new QHBoxLayout(row);
    row_layout->setContentsMargins(8, 6, 8, 6);
    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    // The name goes through display_name_of and then display_text, so it is never empty and
    // carries no control characters.
    auto* name = relay_label(std::string(texts::ONLINE_DOT) + display_text(display_name_of(user)), row);
    name->setObjectName("friend_name");
    name->setFont(ui_font(9, true));
    name->setStyleSheet(styles::text(palette[Colour::GREEN], "transparent"));
    const std::string game = display_text(field_text(user, "game"));
    // An empty game shows IN_HUB.
    auto* game_label = relay_label(game.empty() ? translated(texts::IN_HUB) : game, row);
    game_label->setObjectName("friend_game");
    game_label->setFont(ui_font(8));
    game_label->setStyleSheet(styles::text(palette[Colour::MUTED], "transparent"));
    names->addWidget(name);
    names->addWidget(game_label);
    row_layout->addLayout(names, 1);
    // Rows are matched to counts by the user's id; a user without unread messages gets no badge.
    if (auto count = unread_counts.find(field_text(user, "id")); count != unread_counts.end()) {
        auto* badge = new QLabel(qstr(texts::unread_badge(count->second)), row);
        badge->setObjectName("friend_unread");
        badge->setFont(ui_font(8, true));
        badge->setStyleSheet(styles::text("white", palette[Colour::ACCENT]) + "padding:2px 6px;");
        row_layout->addWidget(badge);
    }
    auto* chat = flat_button(row, translated(texts::CHAT_BUTTON), palette[Colour::PANEL],
                             palette[Colour::TEXT], palette, 8, false);
    chat->setObjectName("friend_chat");
    // The user is captured by value, so the button acts on the data as it was at render time.
    QObject::connect(chat, &QPushButton::clicked, chat, [this, user] { select_private_chat(user); });
    row_layout->addWidget(chat);
    // The join button appears only for users who share a join link.
    if (!field_text(user, "join_uri").empty()) {
        auto* join = flat_button(row, translated(texts::JOIN_BUTTON), palette[Colour::ACCENT], "white",
                                 palette, 8, true);
        join->setObjectName("friend_join");
        QObject::connect(join, &QPushButton::clicked, join, [this, user] { join_user(user); });
        row_layout->addWidget(join);
    }
    auto* block = flat_button(row, translated(texts::BLOCK_BUTTON), BLOCK_BUTTON, palette[Colour::TEXT],
                              palette, 8, false);
    block->setObjectName("friend_block");
    QObject::connect(block, &QPushButton::clicked, block, [this, user] { block_user(user); });
    row_layout->addWidget(block);
    return row;
}

// One blocked user with the button that unblocks them.
QWidget* FriendsPage::create_blocked_row(const Json& user) {
    const Palette& palette = hub_->palette();
    auto* row = new QWidget(friends_list_);
    row->setObjectName("blocked_row");
    paint_background(row, palette[Colour::PANEL_2]);
    auto* row_layout = new QHBoxLayout(row);
    row_layout->setContentsMargins(8, 4, 8, 4);
    auto* name = relay_label(display_text(display_name_of(user)), row);
    name->setObjectName("blocked_name");
    name->setFont(ui_font(9));
    name->setStyleSheet(styles::text(palette[Colour::MUTED], "transparent"));
    row_layout->addWidget(name, 1);
    auto* unblock = flat_button(row, translated(texts::UNBLOCK_BUTTON), palette[Colour::PANEL],
                                palette[Colour::TEXT], palette, 8, false);
    unblock->setObjectName("friend_unblock");
    QObject::connect(unblock, &QPushButton::clicked, unblock, [this, user] { unblock_user(user); });
    row_layout->addWidget(unblock);
    return row;
}

void FriendsPage::render_chat_messages() {
    if (!chat_scroll_ || !link_ || hub_ == nullptr) return;
    const Palette& palette = hub_->palette();
    QWidget* inner = chat_scroll_->inner();
    QVBoxLayout* layout = column_layout(inner);
    // Every message is redrawn on each change, filtered by the current target.
    clear_layout(layout);
    layout->setSpacing(3);
    const std::string own_id = hub_->settings().get(CLIENT_ID);
    const std::string& target = link_->state().chat_target;
    for (const Json& message : link_->state().chat_messages) {
        if (!message_in_chat(message, target, own_id)) continue;
        // Own messages are recognised by their sender id; they get OWN_NAME, the second panel
        // colour and an accent name.
        const bool own = field_text(message, "from") == own_id;
        auto* box = new QWidget(inner);
        box->setObjectName(own ? "chat_message_own" : "chat_message");
        paint_background(box, palette[own ? Colour::PANEL_2 : Colour::PANEL]);
        auto* box_layout = new QVBoxLayout(box);
        box_layout->setContentsMargins(5, 4, 5, 4);
        box_layout->setSpacing(1);
        auto* name = relay_label(
            own ? translated(texts::OWN_NAME) : display_text(display_name_of(message, "from_name")), box);
        name->setObjectName("chat_name");
        name->setFont(ui_font(8, true));
        name->setStyleSheet(styles::text(palette[own ? Colour::ACCENT : Colour::TEXT], "transparent"));
        // Message texts keep their line breaks and wrap at CHAT_WRAP_PX.
        auto* text = relay_label(display_text(field_text(message, "text"), true), box, CHAT_WRAP_PX);
        text->setObjectName("chat_text");
        text->setFont(ui_font(9));
        text->setStyleSheet(styles::text(palette[Colour::TEXT], "transparent"));
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box_layout->addWidget(name);
        box_layout->addWidget(text);
        layout->addWidget(box);
    }
    layout->addStretch(1);
    // Once the new boxes are laid out, the view shows the newest message.
    QTimer::singleShot(0, chat_scroll_, [scroll = chat_scroll_] {
        // Runs from the event loop, after layout, when the scroll bar's maximum already counts the
        // new boxes.
        if (scroll) scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    });
}

// ---- chat, join, block ------------------------------------------------------------------------

void FriendsPage::select_global_chat() {
    if (!link_) return;
    // Changing the target fetches nothing; it only filters the messages already held.
    link_->state().chat_target = std::string(GLOBAL_TARGET);
    chat_target_name_.clear();
    update_target_label();
    render_chat_messages();
}

void FriendsPage::select_private_chat(const Json& user) {
    if (!link_) return;
    const std::string id = field_text(user, "id");
    // A user without an id leads to the global target, while the name is still taken from the
    // user.
    link_->state().chat_target = id.empty() ? std::string(GLOBAL_TARGET) : id;
    chat_target_name_ = display_text(display_name_of(user));
    update_target_label();
    render_chat_messages();
    mark_open_chat_read();
    // Marking read before counting clears this partner's unread badge.
    show_unread();
}

void FriendsPage::send_chat() {
    // Only one send at a time: a second Enter or click is ignored until `done` has run.
    if (!chat_entry_ || !link_ || sending_) return;
    // The trimmed text is sent, while the field and draft_ keep the text as typed; blank input
    // sends nothing.
    const std::string text(trim(chat_entry_->text().toStdString()));
    if (text.empty()) return;
    // The text stays in the field until the relay has taken it.
    sending_ = true;
    // Read-only keeps the sent text unchanged until the relay answers.
    chat_entry_->setReadOnly(true);
    send_problem_ = {};
    if (send_problem_label_) send_problem_label_->hide();
    link_->send_chat(text, link_->state().chat_target,
                     [this, sent = draft_](RelayProblem problem, long status) {
                         sending_ = false;
                         send_problem_ = {problem, status};
                         if (problem == RelayProblem::NONE && draft_ == sent) draft_.clear();
                         if (chat_entry_) {
                             chat_entry_->setReadOnly(false);
                             // setText only when the text differs, so an unchanged field keeps its
                             // cursor and fires no textChanged.
                             if (chat_entry_->text().toStdString() != draft_)
                                 chat_entry_->setText(qstr(draft_));
                         }
                         if (send_problem_label_) {
                             send_problem_label_->setText(qstr(send_problem_text()));
                             send_problem_label_->setVisible(send_problem_.problem != RelayProblem::NONE);
                         }
                     });
}

void FriendsPage::join_user(const Json& user) {
    if (hub_ == nullptr) return;
    // The hub window is the parent of each dialog, and PLAIN_BOX shows the link and name as plain
    // text.
    QWidget* parent = hub_;
    Dialogs& dialogs = hub_->dialogs();
    // join_gate_ gets three callbacks in order: a warning, a yes/no question whose answer it
    // receives, and an error.
    join_gate_.join(
        *hub_->services().platform.shell, user,
        {[&dialogs, parent](const std::string& text) { dialogs.warning(parent, text, PLAIN_BOX); },
         [&dialogs, parent](const std::string& text) { return dialogs.ask_yes_no(parent, text, PLAIN_BOX); },
         [&dialogs, parent](const std::string& text) { dialogs.error(parent, text, PLAIN_BOX); }});
}

void FriendsPage::block_user(const Json& user) {
    if (hub_ == nullptr || !link_) return;
    // Declining the question does nothing; no relay call is made.
    if (!hub_->dialogs().ask_yes_no(hub_, texts::block_question(display_text(display_name_of(user))),
                                    PLAIN_BOX))
        return;
    set_blocked(user, true);
}

void FriendsPage::unblock_user(const Json& user) {
    // Unblocking asks no question.
    set_blocked(user, false);
}

void FriendsPage::set_blocked(const Json& user, bool blocked) {
    if (hub_ == nullptr || !link_) return;
    const std::string id = field_text(user, "id");
    const std::string name = display_text(display_name_of(user));
    // The id, name and direction are captured by value, and the callback checks hub_ before it
    // touches the hub.
    link_->block_user(id, blocked, [this, id, name, blocked](RelayProblem problem, long) {
        if (hub_ == nullptr) return;
        if (problem != RelayProblem::NONE) {
            // A failure leaves the stored list unchanged and ignores the HTTP status.
            hub_->status_var().set(translated(blocked ? texts::BLOCK_FAILED : texts::UNBLOCK_FAILED));
            return;
        }
        // The stored list changes only after the relay has taken the block; with_block adds the
        // user once or removes them.
        hub_->settings().set(online::BLOCKED_USERS,
                             with_block(hub_->settings().value(online::BLOCKED_USERS), id, name, blocked));
        if (shown()) render_online_users();
    });
}

}  // namespace vopa::online
