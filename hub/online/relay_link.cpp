// The online tick, the relay workers and the drain.
#include "hub/online/relay_link.h"

#include <exception>
#include <thread>

#include "common/log.h"
#include "hub/foundation/base_settings.h"

namespace vopa::online {

namespace {

// The failure in flight as a result to queue.
RelayResult failure() {
    // Rethrows the exception being handled, so it works only inside a catch block, as at each call
    // site here. A RelayError keeps its problem and status; any other exception becomes FAILED
    // with status 0.
    try {
        throw;
    } catch (const RelayError& error) {
        return {.kind = RelayResult::Kind::failed,
                .problem = error.problem(),
                .status = error.status(),
                .detail = error.what()};
    } catch (const std::exception& error) {
        return {.kind = RelayResult::Kind::failed, .problem = RelayProblem::FAILED, .detail = error.what()};
    } catch (...) {
        return {
            .kind = RelayResult::Kind::failed, .problem = RelayProblem::FAILED, .detail = "unknown failure"};
    }
}

// What a send or block came to.
RelayResult done_result(RelayDone done, const RelayResult& failed = {}) {
    // Starts from the failed result, so a failed call hands its problem, status and detail to
    // `done`; with the default argument the problem stays NONE, which drain reads as success.
    RelayResult result = failed;
    result.kind = RelayResult::Kind::done;
    result.done = std::move(done);
    return result;
}

// The list under `key` of a relay answer; an empty list when it has none.
Json list_of(const Json& answer, const char* key) {
    // An answer that is not an object, or whose key is missing or not an array, yields an empty
    // list, so a malformed answer takes in nothing instead of failing.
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
    // Moves every item out under the lock and empties the queue, so workers can push again while
    // drain works through the taken results.
    const std::lock_guard lock(mutex_);
    std::vector<RelayResult> taken(std::make_move_iterator(items_.begin()),
                                   std::make_move_iterator(items_.end()));
    items_.clear();
    return taken;
}

RelayLink::RelayLink(SharedWindowQueue window, std::string public_relay, RelayLinkHooks hooks)
    : window_(std::move(window)), public_relay_(std::move(public_relay)), hooks_(std::move(hooks)) {
    // client_ starts with an empty base, so any configured address counts as another relay here;
    // the state is already CONNECTING, which set_connection then ignores as unchanged.
    rebuild_client();
}

RelayLink::~RelayLink() {
    // Stops calls in flight through the token each worker's client copy holds; Shared itself lives
    // on through the workers' shared_ptr copies until the last one ends.
    shared_->stop.request_stop();
}

void RelayLink::start() {
    schedule_tick(FIRST_TICK_MS);
}

void RelayLink::rebuild_client() {
    RelayClient next = RelayClient::from_settings(hooks_.settings(), public_relay_);
    // Only a new address or client id counts as another relay; a changed token alone keeps the
    // current connection state.
    const bool other_relay = next.base() != client_.base() || next.client_id() != client_.client_id();
    client_ = std::move(next);
    // Every new client gets the token of the same stop_source, so the destructor also reaches
    // workers started with an earlier client.
    client_.set_stop(shared_->stop.get_token());
    if (other_relay) set_connection({RelayConnection::State::CONNECTING}, {});
}

void RelayLink::schedule_tick(int delay_ms) {
    // The tick re-arms itself before running, so the TICK_PERIOD_MS rhythm continues even when
    // tick returns early.
    window_->after(delay_ms, lifetime_.guard([this] {
        schedule_tick(TICK_PERIOD_MS);
        tick();
    }));
}

void RelayLink::tick() {
    const Json settings = hooks_.settings();
    // With online mode off nothing is sent, but the timer keeps running, so switching it on takes
    // effect within one period.
    if (!read_setting(settings, ONLINE_ENABLED)) return;
    // exchange sets the flag and answers its old value: true means a worker is still running, and
    // this run is skipped; the worker clears the flag when it ends.
    if (shared_->tick_running.exchange(true)) return;
    // Everything the worker needs is taken here, on the window thread.
    const std::string game = read_setting(settings, SHARE_GAME) ? hooks_.current_game() : std::string();
    // A join link is sent only with a shared game; with SHARE_GAME off, both game and link go out
    // empty.
    const std::string join_uri = game.empty() ? std::string() : read_setting(settings, JOIN_URI);
    const std::string name = read_setting(settings, DISPLAY_NAME);
    // Read here rather than in the worker, because state_ belongs to the window thread.
    const long long since = state_.last_message_id;
    // The worker captures copies of the client and the shared_ptr but not `this`, so it can
    // outlive the link.
    std::thread([client = client_, shared = shared_, name, game, join_uri, since] {
        try {
            // The three calls run in order; the first failure skips the rest and queues one failed
            // result. The heartbeat's answer is not used.
            client.heartbeat(name, game, join_uri);
            Json presence = client.presence();
            Json messages = client.messages(since);
            shared->queue.push({.kind = RelayResult::Kind::online,
                                .presence = std::move(presence),
                                .messages = std::move(messages)});
        } catch (...) {
            shared->queue.push(failure());
        }
        // Cleared only after the result is queued, so the next tick cannot start before this
        // result reaches the queue.
        shared->tick_running = false;
    }).detach();
    // Starts the drain timer if it is not yet running; the results come back to the window thread
    // through it.
    start_drain();
}

void RelayLink::send_chat(const std::string& text, const std::string& target, RelayDone done) {
    // `fetch_after` is true for a send, so the worker fetches new messages right after it, and the
    // user's own message appears without waiting for the next tick.
    start_call([text, target](const RelayClient& client) { client.send(text, target); }, std::move(done),
               true);
}

void RelayLink::block_user(const std::string& target_id, bool blocked, RelayDone done) {
    start_call([target_id, blocked](const RelayClient& client) { client.block(target_id, blocked); },
               std::move(done), false);
}

void RelayLink::start_call(std::function<void(const RelayClient&)> call, RelayDone done, bool fetch_after) {
    // Counted on the window thread before the worker exists, so workers_running never misses a
    // call that is just starting.
    ++shared_->other_workers;
    std::thread([client = client_, shared = shared_, call = std::move(call), done = std::move(done),
                 fetch_after] {
        try {
            call(client);
            shared->queue.push(done_result(done));
            if (fetch_after) {
                try {
                    // Reads the atomic copy of the last message id, because the worker cannot
                    // touch state_; take_in_messages keeps that copy up to date.
                    Json messages = client.messages(shared->last_message_id.load());
                    shared->queue.push(
                        {.kind = RelayResult::Kind::messages, .messages = std::move(messages)});
                } catch (...) {
                    shared->queue.push(failure());  // the call went through; only the fetch failed
                }
            }
        } catch (...) {
            const RelayResult failed = failure();
            // A refused call (the partner blocks the user) says nothing about the connection.
            if (failed.problem != RelayProblem::DENIED) shared->queue.push(failed);
            // `done` hears of every failure, a DENIED one included, even though only other
            // failures mark the connection as not connected.
            shared->queue.push(done_result(done, failed));
        }
        --shared->other_workers;
    }).detach();
    start_drain();
}

void RelayLink::start_drain() {
    // Started once: from then on the drain runs every DRAIN_PERIOD_MS for the rest of the link's
    // life.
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
    // Nothing changes unless the list held messages; the new highest id is then mirrored into the
    // atomic for the workers' fetches.
    if (!state_.take_in_messages(messages)) return;
    shared_->last_message_id = state_.last_message_id;
    if (hooks_.messages_changed) hooks_.messages_changed();
}

void RelayLink::set_connection(RelayConnection connection, const std::string& detail) {
    // An unchanged connection returns early, so the log and the hook fire once per change rather
    // than on every tick.
    if (connection == state_.connection) return;
    state_.connection = connection;
    if (connection.state == RelayConnection::State::CONNECTED) log::info("online", "connected to the relay");
    if (connection.state == RelayConnection::State::NOT_CONNECTED)
        log::warning("online", "not connected to the relay: " + detail);
    if (hooks_.connection_changed) hooks_.connection_changed(state_.connection);
}

void RelayLink::drain() {
    bool users_changed = false;
    for (RelayResult& result : shared_->queue.take_all()) {
        switch (result.kind) {
            case RelayResult::Kind::online:
                // A whole tick that went through means connected; the online list is replaced, not
                // merged.
                set_connection({RelayConnection::State::CONNECTED}, {});
                state_.online_users = list_of(result.presence, "users");
                take_in_messages(list_of(result.messages, "messages"));
                users_changed = true;
                break;
            case RelayResult::Kind::messages:
                take_in_messages(list_of(result.messages, "messages"));
                break;
            case RelayResult::Kind::failed:
                set_connection({RelayConnection::State::NOT_CONNECTED, result.problem, result.status},
                               result.detail);
                break;
            case RelayResult::Kind::done:
                // A successful send or block asks for a redraw of the online list; the callback
                // then gets the problem and status.
                if (result.problem == RelayProblem::NONE) users_changed = true;
                if (result.done) result.done(result.problem, result.status);
                break;
        }
    }
    // One redraw per drain, however many results came in.
    if (users_changed && hooks_.users_changed) hooks_.users_changed();
}

}  // namespace vopa::online
