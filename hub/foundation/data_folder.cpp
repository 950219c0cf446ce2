// The hub's data folder: where each store lives, and the two store primitives every owner uses.
#include "hub/foundation/data_folder.h"

#include "common/log.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/file_bytes.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/settings.h"
#include "hub/platform/files.h"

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
    return vopa::load_json(path, fallback);
}

std::mutex& DataFolder::lock_for(const fs::path& path) {
    std::lock_guard guard(locks_mutex_);
    auto& slot = locks_[path.lexically_normal()];
    if (!slot) slot = std::make_unique<std::mutex>();
    return *slot;
}

void DataFolder::save_json(const fs::path& path, const Json& data) {
    try {
        std::lock_guard guard(lock_for(path));
        if (path.lexically_normal() == this->path(SETTINGS_FILE).lexically_normal() && data.is_object()) {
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
