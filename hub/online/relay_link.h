// The hub's link to the relay: the online tick that reports the user's presence every five seconds
// and fetches who is online and which messages are new, the workers that make the relay calls, and
// the drain that hands their results to the window thread. Made and used on the window thread.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "common/json.h"
#include "hub/foundation/window_queue.h"
#include "hub/online/online_state.h"
#include "hub/online/relay_client.h"

namespace vopa::online {

// What a send or a block came to, told on the window thread: NONE when it went through, with the HTTP
// status of a refusal.
using RelayDone = std::function<void(RelayProblem, long status)>;

// One result of a worker.
struct RelayResult {
    enum class Kind { online, messages, failed, done };
    Kind kind = Kind::done;
    Json presence = Json();                     // online: the /presence answer
    Json messages = Json();                     // online, messages: the /messages answer
    RelayProblem problem = RelayProblem::NONE;  // failed, done
    long status = 0;                            // failed, done: the HTTP status of a refusal
    std::string detail = {};                    // failed, done: the failure as the system told it
    RelayDone done = {};                        // done
};

// First in, first out, filled by workers and emptied by the window thread.
class RelayQueue {
  public:
    void push(RelayResult result);
    std::vector<RelayResult> take_all();

  private:
    std::mutex mutex_;
    std::deque<RelayResult> items_;
};

// What the link reads from and tells the hub, all on the window thread.
struct RelayLinkHooks {
    std::function<Json()> settings;             // the live settings
    std::function<std::string()> current_game;  // the running game's name (never an app's), or ""
    // The connection changed (told once per change, not on every tick).
    std::function<void(const RelayConnection&)> connection_changed;
    std::function<void()> users_changed;     // redraw the online list
    std::function<void()> messages_changed;  // redraw the message view
};

class RelayLink {
  public:
    static constexpr int FIRST_TICK_MS = 1800;
    static constexpr int TICK_PERIOD_MS = 5000;
    static constexpr int DRAIN_START_MS = 200;
    static constexpr int DRAIN_PERIOD_MS = 300;

    // `public_relay`: where a `relay_url` naming the public Vopa relay is sent.
    RelayLink(SharedWindowQueue window, std::string public_relay, RelayLinkHooks hooks);
    // Ends the calls in flight; their results are dropped.
    ~RelayLink();
    RelayLink(const RelayLink&) = delete;
    RelayLink& operator=(const RelayLink&) = delete;

    // Starts the tick: the first run after FIRST_TICK_MS, then every TICK_PERIOD_MS.
    void start();
    // A new client from the settings (after they were saved).
    void rebuild_client();
    const RelayClient& client() const { return client_; }

    // One run of the tick. While the previous tick's worker still waits for the relay, the run only
    // schedules nothing new: one tick in flight at a time keeps a slow relay from piling up workers.
    void tick();
    bool tick_in_flight() const { return shared_->tick_running.load(); }
    // One run of the drain: every result queued so far, in order.
    void drain();

    // The friends page's calls: each runs on a worker and its result comes back through the drain,
    // to `done` (which may be empty).
    void send_chat(const std::string& text, const std::string& target, RelayDone done = {});
    void block_user(const std::string& target_id, bool blocked = true, RelayDone done = {});
    // Workers of sends and blocks still running (tests wait for them).
    int workers_running() const { return shared_->other_workers.load(); }

    OnlineState& state() { return state_; }
    const OnlineState& state() const { return state_; }
    // Takes in messages and asks for the message view to be redrawn.
    void take_in_messages(const Json& messages);

  private:
    // What the workers share with the link; it outlives the link while a worker still runs.
    struct Shared {
        RelayQueue queue;
        std::atomic<bool> tick_running{false};
        std::atomic<int> other_workers{0};
        std::atomic<long long> last_message_id{0};
        std::stop_source stop;
    };

    void schedule_tick(int delay_ms);
    // Runs `call` on a worker (then, with `fetch_after`, a fetch of new messages); its outcome goes to
    // `done` through the drain.
    void start_call(std::function<void(const RelayClient&)> call, RelayDone done, bool fetch_after);
    void set_connection(RelayConnection connection, const std::string& detail);
    void start_drain();
    void schedule_drain(int delay_ms);

    SharedWindowQueue window_;
    std::string public_relay_;
    RelayLinkHooks hooks_;
    RelayClient client_{"", "", ""};
    OnlineState state_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    bool drain_running_ = false;
    Lifetime lifetime_;
};

}  // namespace vopa::online
