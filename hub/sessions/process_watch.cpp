// The process watch.
#include "hub/sessions/process_watch.h"

#include "common/log.h"

namespace vopa::sessions {

ProcessWatch::ProcessWatch(History& history, platform::ProcessTable* table, SharedWindowQueue window,
                           Clock clock)
    : history_(history),
      journal_(history.folder()),
      tracker_(history, std::move(clock)),
      table_(table),
      process_start_([table](std::uint32_t pid) { return table != nullptr ? table->start_time(pid) : std::nullopt; }),
      window_(std::move(window)) {
    tracker_.set_journal(&journal_);
    tracker_.set_process_start(process_start_);
}

int ProcessWatch::recover_unfinished() {
    SessionJournal::Recovery recovery = journal_.recover_into(history_, process_start_);
    for (SessionJournal::Carried& carried : recovery.carried)
        tracker_.continue_session(carried.uid, std::move(carried.session), carried.app);
    return recovery.written;
}

ProcessWatch::~ProcessWatch() {
    if (worker_.joinable()) worker_.join();
}

void ProcessWatch::start() {
    if (started_) return;
    started_ = true;
    window_->after(FIRST_REFRESH_MS, lifetime_.guard([this] { snapshot(true); }));
}

void ProcessWatch::refresh() {
    snapshot(false);
}

void ProcessWatch::refresh_soon() {
    window_->after(SOON_REFRESH_MS, lifetime_.guard([this] { snapshot(false); }));
}

void ProcessWatch::snapshot(bool periodic) {
    if ((busy_ && busy_()) || inflight_) {
        window_->after(BUSY_RETRY_MS, lifetime_.guard([this, periodic] { snapshot(periodic); }));
        return;
    }
    inflight_ = true;
    if (worker_.joinable()) worker_.join();  // the previous worker has finished: its answer arrived
    worker_ = std::thread([this, periodic, table = table_, window = window_, alive = lifetime_.token()] {
        RunningSet running;
        try {
            if (table != nullptr) running = running_programs(table->image_snapshot());
        } catch (...) {
            log::warning("processes", "snapshot failed: " + log::current_exception_text());
            running = RunningSet{};  // a failed snapshot reads as if nothing ran
        }
        window->post([this, alive, periodic, running = std::move(running)]() mutable {
            if (!alive.expired()) apply(std::move(running), periodic);
        });
    });
}

void ProcessWatch::apply(RunningSet running, bool periodic) {
    inflight_ = false;
    const std::vector<std::string> dropped = tracker_.apply_snapshot(std::move(running), games_, apps_);
    for (const std::string& title : dropped) {
        for (const auto& listener : unconfirmed_listeners_)
            listener(title);
    }
    // Cards change only while the user is not scrolling or dragging; a later snapshot corrects them.
    const bool cards_may_change = !(busy_ && busy_());
    for (const auto& listener : listeners_)
        listener(cards_may_change);
    if (periodic) window_->after(REFRESH_PERIOD_MS, lifetime_.guard([this] { snapshot(true); }));
}

std::string ProcessWatch::current_game_name() const {
    if (kiosk_game_name_) {
        if (std::string kiosk = kiosk_game_name_(); !kiosk.empty()) return kiosk;
    }
    return tracker_.current_name(games_);
}

}  // namespace vopa::sessions
