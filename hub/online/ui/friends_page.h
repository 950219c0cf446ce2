// The friends and chat page: who is online with their game, the global chat and private chats,
// sending, joining and blocking. It shows what the relay link collected and holds no state of its own
// but its widgets and the chat target. One per hub; attached to the window while it runs.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <QPointer>

#include "common/json.h"
#include "hub/online/join_links.h"
#include "hub/online/relay_link.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vopa {
class GameHub;
class ScrollFrame;
}  // namespace vopa

namespace vopa::sessions {
class ProcessWatch;
}

namespace vopa::online {

class FriendsPage {
  public:
    explicit FriendsPage(sessions::ProcessWatch& watch);
    ~FriendsPage();
    FriendsPage(const FriendsPage&) = delete;
    FriendsPage& operator=(const FriendsPage&) = delete;

    // Once the window is built: the relay link and its tick.
    void attach(GameHub& hub);
    // The window is closing: the tick ends and calls in flight are dropped.
    void detach();
    // The settings were saved: a new relay client from them.
    void rebuild_client();
    RelayLink* link() const { return link_.get(); }

    // The connection's line on the page and its indicator beside the status line, in the active
    // language (again after the window was rebuilt for another language).
    void show_connection();
    // The page, built into the hub's current page.
    void build(GameHub& hub);
    void render_online_users();
    void render_chat_messages();
    void select_global_chat();
    void select_private_chat(const Json& user);
    void send_chat();
    void join_user(const Json& user);
    void block_user(const Json& user);
    void unblock_user(const Json& user);

  private:
    // The steps of build().
    void create_disabled_notice(GameHub& hub);
    QFrame* create_online_column(GameHub& hub);
    QFrame* create_chat_column(GameHub& hub);
    QWidget* create_composer(GameHub& hub, QWidget* right);
    void connect_composer(QLineEdit* entry, QPushButton* send);
    void load_chat_state();
    QWidget* create_user_row(const Json& user, const std::map<std::string, int>& unread_counts);
    QWidget* create_blocked_row(const Json& user);
    void set_blocked(const Json& user, bool blocked);
    bool shown() const;
    void update_target_label();
    // Why the last send failed, in the interface language; "" when it went through.
    std::string send_problem_text() const;
    // New messages: the view, the read marks of an open private chat and the unread marks.
    void on_messages_changed();
    void mark_open_chat_read();
    // The unread marks in the sidebar and, while the page is shown, on the online list (redrawn).
    void show_unread();
    std::map<std::string, int> unread() const;

    sessions::ProcessWatch& watch_;
    GameHub* hub_ = nullptr;
    std::unique_ptr<RelayLink> link_;
    JoinGate join_gate_;
    // The private partner's name as it was when the chat was chosen.
    std::string chat_target_name_;

    QPointer<QWidget> friends_list_;
    QPointer<QLabel> connection_label_;
    QPointer<QLabel> chat_target_label_;
    QPointer<ScrollFrame> chat_scroll_;
    QPointer<QLineEdit> chat_entry_;
    QPointer<QLabel> send_problem_label_;
    // What the chat field holds, and why its last send failed: both survive a rebuild of the page,
    // which states the failure in the language of that moment.
    struct SendProblem {
        RelayProblem problem = RelayProblem::NONE;
        long status = 0;
    };
    std::string draft_;
    SendProblem send_problem_;
    bool sending_ = false;
};

}  // namespace vopa::online
