// The apps library.
#include "hub/apps/app_library.h"

#include <filesystem>
#include <thread>

#include "common/log.h"
#include "common/text.h"
#include "hub/apps/app_detection.h"
#include "hub/apps/apps_texts.h"
#include "hub/apps/known_apps.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/time_format.h"

namespace vopa::apps {

namespace {

// Whether a stored app's program is still there (Store addresses always are).
bool program_exists(const AppRecord& app) {
    if (is_store_address(app.exe_path)) return true;
    return !app.exe_path.empty() && path_exists(app.exe_path);
}

}  // namespace

AppScanJob make_app_scan_job(std::shared_ptr<const platform::Platform> platform) {
    return [platform = std::move(platform)] { return detect_all_installed_apps(*platform, now_iso()); };
}

AppLibrary::AppLibrary(DataFolder& folder, platform::Platform& platform, SharedWindowQueue window,
                       sessions::ProcessWatch& watch, AppScanJob scan, Clock clock)
    : folder_(folder),
      platform_(platform),
      window_(std::move(window)),
      watch_(watch),
      scan_(std::move(scan)),
      clock_(clock ? std::move(clock) : Clock([] { return now_iso(); })),
      published_(std::make_shared<const std::vector<AppRecord>>()) {}

RecordContext AppLibrary::context() const {
    return RecordContext{*platform_.environment, *platform_.crypto, clock_()};
}

void AppLibrary::load_at_start(bool scan_permission) {
    const std::filesystem::path file = folder_.path(APPS_FILE);
    const Json stored = folder_.load_json(file, Json::array());
    if (!stored.is_array() && !stored.is_null()) {
        // Valid JSON of another shape: kept beside the library before it is rewritten.
        std::error_code error;
        std::filesystem::copy_file(file, folder_.path(std::string(APPS_FILE) + ".not-a-list"),
                                   std::filesystem::copy_options::overwrite_existing, error);
        log::warning("apps", "apps_library.json is not a list; kept as apps_library.json.not-a-list");
    }
    std::vector<AppRecord> apps = records_from_json(stored);
    std::erase_if(apps, [](const AppRecord& app) { return !program_exists(app); });
    if (apps.empty() && scan_permission) {
        apps = detect_known_apps(context());
        set_apps(std::move(apps));
        store();
        apps = apps_;
    }
    set_apps(dedupe_apps(std::move(apps)));
    store();
}

void AppLibrary::set_apps(std::vector<AppRecord> apps) {
    apps_ = std::move(apps);
    uids_.clear();
    tracked_.clear();
    for (const AppRecord& app : apps_) {
        uids_.push_back(uid_of(app));
        sessions::TrackedProgram program;
        program.uid = uids_.back();
        program.title = app.name.empty() ? translated(texts::UNNAMED) : app.name;
        program.launcher = "App";
        program.image = lower_text(AppActions::image_name(app));
        tracked_.push_back(std::move(program));
    }
    watch_.set_apps(tracked_);
    auto copy = std::make_shared<const std::vector<AppRecord>>(apps_);
    {
        std::lock_guard lock(published_mutex_);
        published_ = std::move(copy);
    }
    for (const auto& listener : listeners_)
        listener();
}

void AppLibrary::store() const {
    folder_.save_json(folder_.path(APPS_FILE), to_json(apps_));
}

std::shared_ptr<const std::vector<AppRecord>> AppLibrary::published() const {
    std::lock_guard lock(published_mutex_);
    return published_;
}

std::string AppLibrary::uid_of(const AppRecord& app) const {
    return app_uid(app, *platform_.crypto, *platform_.environment);
}

const AppRecord* AppLibrary::find(const std::string& uid) const {
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        if (uids_[i] == uid) return &apps_[i];
    }
    return nullptr;
}

bool AppLibrary::is_running(std::size_t index) const {
    return index < tracked_.size() && watch_.is_running(tracked_[index]);
}

bool AppLibrary::start_scan(ScanDone done) {
    if (scanning() || !scan_) return false;
    const std::uint64_t ticket = scan_ticket_ = ++last_ticket_;
    std::thread([this, ticket, job = scan_, done = std::move(done), window = window_, alive = lifetime_.token()] {
        std::optional<std::vector<AppRecord>> found;
        std::string error;
        try {
            found = job();
        } catch (const std::exception& failure) {
            error = failure.what();
        } catch (...) {
            error = translated(texts::UNKNOWN_ERROR);
        }
        if (!found) log::error("apps", "app scan failed: " + error);
        window->post([this, alive, ticket, found = std::move(found), error = std::move(error), done]() mutable {
            if (!alive.expired()) finish_scan(ticket, std::move(found), error, done);
        });
    }).detach();
    return true;
}

void AppLibrary::finish_scan(std::uint64_t ticket, std::optional<std::vector<AppRecord>> found,
                             const std::string& error, const ScanDone& done) {
    if (ticket != scan_ticket_) return;
    scan_ticket_ = 0;
    ScanEnd end;
    if (!found) {
        end.error = error;
        end.status = texts::scan_failed(error);
    } else {
        end.ok = true;
        end.unique = found->size();
        end.added = merge_detected(std::move(*found));
        end.status = texts::scan_done(end.unique, end.added);
    }
    if (done) done(end);
}

std::size_t AppLibrary::merge_detected(std::vector<AppRecord> detected) {
    const std::size_t before = apps_.size();
    std::vector<AppRecord> all = apps_;
    all.insert(all.end(), std::make_move_iterator(detected.begin()), std::make_move_iterator(detected.end()));
    set_apps(dedupe_apps(std::move(all)));
    store();
    return apps_.size() > before ? apps_.size() - before : 0;
}

bool AppLibrary::has_program(const std::string& path) const {
    const std::string wanted = lower_text(norm_path(path, *platform_.environment));
    for (const AppRecord& app : apps_) {
        if (lower_text(norm_path(app.exe_path, *platform_.environment)) == wanted) return true;
    }
    return false;
}

const AppRecord& AppLibrary::add_manual(const std::string& name, const std::string& path) {
    std::vector<AppRecord> apps = apps_;
    apps.push_back(make_app_record(context(), name, path, SOURCE_MANUAL));
    set_apps(std::move(apps));
    store();
    return apps_.back();
}

bool AppLibrary::remove(const std::string& uid) {
    std::vector<AppRecord> kept;
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        if (uids_[i] != uid) kept.push_back(apps_[i]);
    }
    if (kept.size() == apps_.size()) return false;
    set_apps(std::move(kept));
    store();
    return true;
}

AppActions AppLibrary::actions() const {
    return AppActions(*platform_.launcher, platform_.processes.get(), *platform_.shell,
                      *platform_.environment);
}

AppOutcome AppLibrary::launch(const std::string& uid) {
    const AppRecord* app = find(uid);
    if (app == nullptr) return {};
    AppOutcome outcome = actions().launch(*app);
    if (outcome.refresh_soon) watch_.refresh_soon();
    return outcome;
}

AppOutcome AppLibrary::stop(const std::string& uid) {
    const AppRecord* app = find(uid);
    if (app == nullptr) return {};
    AppOutcome outcome = actions().stop(*app);
    if (outcome.refresh_soon) watch_.refresh_soon();
    return outcome;
}

AppOutcome AppLibrary::open_folder(const std::string& uid) {
    const AppRecord* app = find(uid);
    if (app == nullptr) return {};
    return actions().open_folder(*app);
}

}  // namespace vopa::apps
