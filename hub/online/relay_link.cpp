// The online tick, the relay workers and the drain.
#include "hub/online/relay_link.h"

#include <exception>
#include <thread>

#include "common/text.h"
#include "hub/online/online_texts.h"

namespace vopa::online {

namespace {

std::string failure_text() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unbekannter Fehler";
    }
}

// The list under `key` of a relay answer; an empty list when it has none.
Json list_of(const Json& answer, const char* key) {
    if (!answer.is_object()) return Json::array();
    const auto found = answer.find(key);
    return found != answer.end() && found->is_array() ? *found : Json::array();
}

}  // namespace

void RelayQueue::push(RelayResult result) {
    const std::lock_guard lock(mutex_);
    items_.push_back(std::move(result));
}

std::vector<RelayResult> RelayQueue::take_all() {
    const std::lock_guard lock(mutex_);
    std::vector<RelayResult> taken(std::make_move_iterator(items_.begin()),
                                   std::make_move_iterator(items_.end()));
    items_.clear();
    return taken;
}

RelayLink::RelayLink(SharedWindowQueue window, std::string public_relay, RelayLinkHooks hooks)
    : window_(std::move(window)), public_relay_(std::move(public_relay)), hooks_(std::move(hooks)) {
    rebuild_client();
}

RelayLink::~RelayLink() {
    shared_->stop.request_stop();
}

void RelayLink::start() {
    schedule_tick(FIRST_TICK_MS);
}

void RelayLink::rebuild_client() {
    client_ = RelayClient::from_settings(hooks_.settings(), public_relay_);
    client_.set_stop(shared_->stop.get_token());
}

void RelayLink::schedule_tick(int delay_ms) {
    window_->after(delay_ms, lifetime_.guard([this] {
        schedule_tick(TICK_PERIOD_MS);
        tick();
    }));
}

void RelayLink::tick() {
    const Json settings = hooks_.settings();
    if (!json_flag(settings, "online_enabled", false)) return;
    if (shared_->tick_running.exchange(true)) return;
    // Everything the worker needs is taken here, on the window thread.
    const std::string game = json_flag(settings, "share_game", true) ? hooks_.current_game() : std::string();
    const std::string join_uri = game.empty() ? std::string() : field_text(settings, "join_uri");
    const std::string name = field_text(settings, "display_name");
    const long long since = state_.last_message_id;
    std::thread([client = client_, shared = shared_, name, game, join_uri, since] {
        try {
            client.heartbeat(name, game, join_uri);
            Json presence = client.presence();
            Json messages = client.messages(since);
            shared->queue.push({RelayResult::Kind::online, std::move(presence), std::move(messages), {}});
        } catch (...) {
            shared->queue.push({RelayResult::Kind::error, {}, {}, failure_text()});
        }
        shared->tick_running = false;
    }).detach();
    start_drain();
}

void RelayLink::send_chat(const std::string& text, const std::string& target) {
    ++shared_->other_workers;
    std::thread([client = client_, shared = shared_, text, target] {
        try {
            client.send(text, target);
            Json messages = client.messages(shared->last_message_id.load());
            shared->queue.push({RelayResult::Kind::messages, {}, std::move(messages), {}});
        } catch (...) {
            shared->queue.push({RelayResult::Kind::error, {}, {}, failure_text()});
        }
        --shared->other_workers;
    }).detach();
    start_drain();
}

void RelayLink::block_user(const std::string& target_id) {
    ++shared_->other_workers;
    std::thread([client = client_, shared = shared_, target_id] {
        try {
            client.block(target_id, true);
            shared->queue.push({RelayResult::Kind::refresh, {}, {}, {}});
        } catch (...) {
            shared->queue.push({RelayResult::Kind::error, {}, {}, failure_text()});
        }
        --shared->other_workers;
    }).detach();
    start_drain();
}

void RelayLink::start_drain() {
    if (drain_running_) return;
    drain_running_ = true;
    schedule_drain(DRAIN_START_MS);
}

void RelayLink::schedule_drain(int delay_ms) {
    window_->after(delay_ms, lifetime_.guard([this] {
        schedule_drain(DRAIN_PERIOD_MS);
        drain();
    }));
}

void RelayLink::take_in_messages(const Json& messages) {
    if (!state_.take_in_messages(messages)) return;
    shared_->last_message_id = state_.last_message_id;
    if (hooks_.messages_changed) hooks_.messages_changed();
}

void RelayLink::drain() {
    bool users_changed = false;
    for (RelayResult& result : shared_->queue.take_all()) {
        switch (result.kind) {
            case RelayResult::Kind::online:
                state_.online_users = list_of(result.presence, "users");
                take_in_messages(list_of(result.messages, "messages"));
                users_changed = true;
                break;
            case RelayResult::Kind::messages:
                take_in_messages(list_of(result.messages, "messages"));
                break;
            case RelayResult::Kind::error:
                if (hooks_.status)
                    hooks_.status(std::string(texts::ONLINE_STATUS) +
                                  utf8_prefix(result.description, STATUS_CHARS));
                break;
            case RelayResult::Kind::refresh:
                users_changed = true;
                break;
        }
    }
    if (users_changed && hooks_.users_changed) hooks_.users_changed();
}

}  // namespace vopa::online
