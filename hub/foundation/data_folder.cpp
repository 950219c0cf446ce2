// The hub's data folder: where each store lives, and the two store primitives every owner uses.
#include "hub/foundation/data_folder.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "common/log.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/file_bytes.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/settings.h"
#include "hub/foundation/store_salvage.h"
#include "hub/foundation/store_texts.h"
#include "hub/platform/files.h"
#include "hub/platform/host_system.h"

namespace vopa {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SECURE_MAGIC = "VOP1";

// A secret's stored text: texts as they are, other non-empty values in their JSON form.
std::string secret_text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null() || value == false || value == 0 || (value.is_structured() && value.empty()))
        return {};
    return value.dump();
}

// One line, ", " and ": " as separators, non-ASCII characters as they are.
std::string dump_one_line(const Json& object) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : object.items()) {
        if (!first) out += ", ";
        first = false;
        out += Json(key).dump() + ": " + value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return out + "}";
}

}  // namespace

DataFolder::DataFolder(fs::path root, const platform::SecretProtector& secrets)
    : root_(std::move(root)), secrets_(secrets) {}

fs::path DataFolder::locate(const platform::SystemInfo& system) {
    return system.roaming_app_data() / DATA_FOLDER_NAME;
}

bool DataFolder::ensure_exists() const {
    std::error_code error;
    fs::create_directories(root_, error);
    return fs::is_directory(root_, error);
}

Json DataFolder::load_json(const fs::path& path, const Json& fallback) const {
    std::optional<std::string> bytes = read_file_bytes(path);
    if (!bytes) return fallback;  // missing, or not readable now: nothing to keep safe from here
    if (!bytes->starts_with("\xEF\xBB\xBF")) {
        Json parsed = Json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
        if (!parsed.is_discarded()) return parsed;
    }
    // The damaged file is kept aside as it is, and the store goes on with what can still be read.
    if (!fallback.is_array() && !fallback.is_object()) {
        set_aside(path, 0);
        return fallback;
    }
    Salvaged salvaged = fallback.is_array() ? salvage_list(*bytes) : salvage_map(*bytes);
    if (is_settings_file(path)) {
        // Secrets live in the protected file; a plain one in a damaged copy stays in that copy.
        for (std::string_view key : SECRET_KEYS)
            salvaged.value.erase(std::string(key));
        salvaged.recovered = salvaged.value.size();
    }
    if (!set_aside(path, salvaged.recovered)) return fallback;
    if (salvaged.recovered == 0) return fallback;
    // Written back at once: a hub that ends before its next write still finds the entries.
    try {
        std::lock_guard guard(lock_for(path));
        write_store(path, salvaged.value);
    } catch (...) {
        log::error("stores", "the salvaged " + path_to_utf8(path.filename()) +
                                 " could not be written: " + log::current_exception_text());
    }
    return std::move(salvaged.value);
}

bool DataFolder::is_settings_file(const fs::path& path) const {
    return path.lexically_normal() == this->path(SETTINGS_FILE).lexically_normal();
}

bool DataFolder::set_aside(const fs::path& path, std::size_t recovered) const {
    const std::string name = path_to_utf8(path.filename());
    const std::string prefix = name + ".broken-";
    const std::tm local = platform::local_time(std::time(nullptr));
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::error_code error;
    // Copies of the same second get "-2", "-3", …: always one above the highest there, so a name that
    // pruning freed is never given to a newer copy.
    const std::string base = prefix + stamp;
    int last = 0;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string other = path_to_utf8(entry.path().filename());
        if (other == base) last = std::max(last, 1);
        if (other.size() > base.size() + 1 && other.starts_with(base + "-")) {
            const std::string suffix = other.substr(base.size() + 1);
            if (suffix.find_first_not_of("0123456789") == std::string::npos && suffix.size() < 9)
                last = std::max(last, std::stoi(suffix));
        }
    }
    error.clear();
    const fs::path target =
        path.parent_path() / path_from_utf8(last == 0 ? base : base + "-" + std::to_string(last + 1));
    fs::rename(path, target, error);
    if (error) {
        log::error("stores", name + " is not valid JSON and could not be moved aside: " + error.message());
        return false;
    }
    log::warning("stores", name + " is not valid JSON; kept as " + path_to_utf8(target.filename()) + ", " +
                               std::to_string(recovered) + " entries recovered");
    const SetAside moved{name, path_to_utf8(target.filename()), recovered};
    std::function<void(const SetAside&)> listener;
    {
        std::lock_guard guard(set_aside_mutex_);
        listener = set_aside_listener_;
        if (!listener) set_aside_.push_back(moved);
    }
    if (listener) listener(moved);
    // Only the newest few are kept; the names sort by their time.
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
        if (path_to_utf8(entry.path().filename()).starts_with(prefix)) kept.push_back(entry.path());
    }
    // Oldest first: by time, then by name (a longer name of the same second is a later copy).
    std::sort(kept.begin(), kept.end(), [](const fs::path& a, const fs::path& b) {
        std::error_code ignored;
        const auto time_a = fs::last_write_time(a, ignored), time_b = fs::last_write_time(b, ignored);
        if (time_a != time_b) return time_a < time_b;
        const std::string name_a = path_to_utf8(a.filename()), name_b = path_to_utf8(b.filename());
        return name_a.size() != name_b.size() ? name_a.size() < name_b.size() : name_a < name_b;
    });
    for (std::size_t i = 0; i + KEEP_BROKEN < kept.size(); ++i)
        fs::remove(kept[i], error);
    return true;
}

std::vector<DataFolder::SetAside> DataFolder::take_set_aside() const {
    std::lock_guard guard(set_aside_mutex_);
    return std::exchange(set_aside_, {});
}

void DataFolder::on_set_aside(std::function<void(const SetAside&)> listener) const {
    std::vector<SetAside> pending;
    {
        std::lock_guard guard(set_aside_mutex_);
        set_aside_listener_ = listener;
        if (listener) pending = std::exchange(set_aside_, {});
    }
    for (const SetAside& moved : pending)
        listener(moved);
}

std::optional<std::string> DataFolder::check_writable() const {
    std::error_code error;
    fs::create_directories(root_, error);
    if (error) return error.message();
    if (!fs::is_directory(root_, error)) return texts::data_folder_not_a_folder();
    const fs::path probe = root_ / ".write-test.tmp";
    try {
        platform::replace_file_atomically(root_ / ".write-test", probe, "ok");
    } catch (const std::exception& failure) {
        return std::string(failure.what());
    }
    fs::remove(root_ / ".write-test", error);
    return std::nullopt;
}

std::mutex& DataFolder::lock_for(const fs::path& path) const {
    std::lock_guard guard(locks_mutex_);
    auto& slot = locks_[path.lexically_normal()];
    if (!slot) slot = std::make_unique<std::mutex>();
    return *slot;
}

void DataFolder::save_json(const fs::path& path, const Json& data) {
    try {
        std::lock_guard guard(lock_for(path));
        if (is_settings_file(path) && data.is_object()) {
            save_secure_settings(data);
            Json plain = data;
            for (std::string_view key : SECRET_KEYS)
                plain[std::string(key)] = "";
            write_store(path, plain);
        } else {
            write_store(path, data);
        }
    } catch (...) {
        // The previous file is still in place; the caller goes on with what it has in memory.
        log::error("stores",
                   "writing " + path_to_utf8(path.filename()) + " failed: " + log::current_exception_text());
    }
}

Json DataFolder::load_secure_settings() const {
    try {
        std::optional<std::string> bytes = read_file_bytes(path(SECURE_FILE));
        if (!bytes) return Json::object();
        std::string_view sealed = *bytes;
        if (sealed.starts_with(SECURE_MAGIC)) sealed.remove_prefix(SECURE_MAGIC.size());
        platform::Bytes plain = secrets_.unprotect(platform::to_bytes(sealed));
        if (plain.empty()) return Json::object();
        Json parsed = Json::parse(platform::to_string(plain), nullptr, false);
        return parsed.is_object() ? parsed : Json::object();
    } catch (...) {
        log::error("stores", "the protected settings could not be read: " + log::current_exception_text());
        return Json::object();
    }
}

void DataFolder::save_secure_settings(const Json& settings) {
    try {
        Json secrets = Json::object();
        for (std::string_view key : SECRET_KEYS) {
            auto it = settings.find(std::string(key));
            if (it == settings.end()) continue;
            if (std::string text = secret_text(*it); !text.empty()) secrets[std::string(key)] = text;
        }
        const fs::path file = path(SECURE_FILE);
        if (secrets.empty()) {
            std::error_code ignored;
            fs::remove(file, ignored);
            return;
        }
        platform::Bytes sealed = secrets_.protect(platform::to_bytes(dump_one_line(secrets)));
        if (sealed.empty()) return;  // keep an older file rather than lose the secrets
        fs::create_directories(root_);
        std::string content(SECURE_MAGIC);
        content.append(sealed.begin(), sealed.end());
        fs::path temp = file;
        temp += ".tmp";
        platform::replace_file_atomically(file, temp, content);
    } catch (...) {
        log::error("stores", "the protected settings could not be written: " + log::current_exception_text());
    }
}

}  // namespace vopa
