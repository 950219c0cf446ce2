// The apps library: the list of apps and how it changes (the start-up clean-up, full scans on a worker
// thread merged in, apps added and removed by the user), the one writer of "apps_library.json". Lives
// on the window thread; other threads read published copies of the list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "hub/apps/app_actions.h"
#include "hub/apps/app_record.h"
#include "hub/apps/app_rules.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/window_queue.h"
#include "hub/platform/platform.h"
#include "hub/sessions/process_watch.h"

namespace vopa::apps {

// The full detection; throws with a readable message when it fails as a whole.
using AppScanJob = std::function<std::vector<AppRecord>()>;
// The detection over the platform's sources; it shares ownership of the platform, so a scan still
// running when the hub ends does not outlive it.
AppScanJob make_app_scan_job(std::shared_ptr<const platform::Platform> platform);

class AppLibrary {
  public:
    // How a scan ended: its status line and, on failure, the error.
    struct ScanEnd {
        bool ok = false;
        std::string status;
        std::string error;
        std::size_t unique = 0;  // apps the detection found
        std::size_t added = 0;   // of those, new in the library
    };
    using ScanDone = std::function<void(const ScanEnd& end)>;
    using Clock = std::function<std::string()>;  // now as a stored time stamp

    // `scan` may be empty (no detection): scans then start nothing.
    AppLibrary(DataFolder& folder, platform::Platform& platform, SharedWindowQueue window,
               sessions::ProcessWatch& watch, AppScanJob scan, Clock clock = {});
    AppLibrary(const AppLibrary&) = delete;
    AppLibrary& operator=(const AppLibrary&) = delete;

    // The stored list without apps whose program is gone (Store apps stay); an empty list becomes the
    // known apps when scanning is allowed; then merged and written.
    void load_at_start(bool scan_permission);
    // Starts a full detection on a worker thread unless one runs (false then). On the window thread
    // the result is merged and stored, the listeners hear of it, then `done` is called.
    bool start_scan(ScanDone done = {});
    bool scanning() const { return scan_ticket_ != 0; }
    // Merges detected records into the library (the library first, so a stored record keeps its place
    // against a detected one of equal rank), stores it and answers how many apps it gained.
    std::size_t merge_detected(std::vector<AppRecord> detected);

    // Whether an app with this program path (letter case ignored) is in the library.
    bool has_program(const std::string& path) const;
    // Appends an app the user picked and stores the list; answers the record.
    const AppRecord& add_manual(const std::string& name, const std::string& path);
    // Drops every record with this uid and stores the list; false when there was none.
    bool remove(const std::string& uid);

    const std::vector<AppRecord>& apps() const { return apps_; }
    const std::vector<std::string>& uids() const { return uids_; }
    const std::string& uid_of(std::size_t index) const { return uids_[index]; }
    std::string uid_of(const AppRecord& app) const;
    const AppRecord* find(const std::string& uid) const;
    // The apps as the process watch tracks them, in list order.
    const std::vector<sessions::TrackedProgram>& tracked() const { return tracked_; }
    bool is_running(std::size_t index) const;

    // Start and Stop of the app with this uid (window thread). An unknown uid changes nothing.
    AppOutcome launch(const std::string& uid);
    AppOutcome stop(const std::string& uid);
    AppOutcome open_folder(const std::string& uid);
    AppActions actions() const;

    // A copy of the list as last published, readable from any thread.
    std::shared_ptr<const std::vector<AppRecord>> published() const;

    // Called on the window thread whenever the list changed.
    void on_changed(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

  private:
    void set_apps(std::vector<AppRecord> apps);
    void store() const;
    void finish_scan(std::uint64_t ticket, std::optional<std::vector<AppRecord>> found, const std::string& error,
                     const ScanDone& done);
    RecordContext context() const;

    DataFolder& folder_;
    platform::Platform& platform_;
    SharedWindowQueue window_;
    sessions::ProcessWatch& watch_;
    AppScanJob scan_;
    Clock clock_;
    std::vector<AppRecord> apps_;
    std::vector<std::string> uids_;
    std::vector<sessions::TrackedProgram> tracked_;
    mutable std::mutex published_mutex_;
    std::shared_ptr<const std::vector<AppRecord>> published_;
    std::uint64_t scan_ticket_ = 0;
    std::uint64_t last_ticket_ = 0;
    std::vector<std::function<void()>> listeners_;
    Lifetime lifetime_;  // last: answers of scans see the library gone before its members are
};

}  // namespace vopa::apps
