// The app record, its stored form and its identity.
#include "hub/apps/app_record.h"

#include "common/text.h"
#include "hub/foundation/paths.h"

namespace vopa::apps {

namespace {

// Returns "" both when the key is missing and when its value is not a string, so a number stored
// under "id" reads as an empty id.
std::string text_field(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// Keeps "missing" (nullopt) apart from "present but not a string" (empty text). A missing key
// stays missing when to_json writes the record back, while a wrong-typed one is written back as
// "".
std::optional<std::string> optional_field(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (!it->is_string()) return std::string();
    return it->get<std::string>();
}

}  // namespace

// The launch target is used only when it is present and non-empty. The result refers to a member,
// so it is valid only while the record lives.
const std::string& AppRecord::target() const {
    if (launch_target && !launch_target->empty()) return *launch_target;
    return exe_path;
}

bool AppRecord::is_store() const {
    return is_store_address(target());
}

bool is_store_address(std::string_view target) {
    // Leading and trailing blanks are trimmed before the case-insensitive prefix test, so "
    // SHELL:appsfolder\x" still counts as a Store address.
    return istarts_with_ascii(trim(target), STORE_PREFIX);
}

Json to_json(const AppRecord& app) {
    Json out = Json::object();
    out["id"] = app.id;
    out["name"] = app.name;
    out["exe_path"] = app.exe_path;
    // Optional fields are written only when engaged, so a record read by record_from_json keeps
    // its nullopt fields through a save.
    if (app.launch_target) out["launch_target"] = *app.launch_target;
    out["args"] = app.args;
    out["process_name"] = app.process_name;
    out["source"] = app.source;
    if (app.icon_source) out["icon_source"] = *app.icon_source;
    if (app.category) out["category"] = *app.category;
    out["added_at"] = app.added_at;
    if (app.terminal) out["terminal"] = true;
    return out;
}

Json to_json(const std::vector<AppRecord>& apps) {
    Json out = Json::array();
    for (const AppRecord& app : apps)
        out.push_back(to_json(app));
    return out;
}

std::optional<AppRecord> record_from_json(const Json& element) {
    if (!element.is_object()) return std::nullopt;
    AppRecord app;
    app.id = text_field(element, "id");
    app.name = text_field(element, "name");
    app.exe_path = text_field(element, "exe_path");
    app.launch_target = optional_field(element, "launch_target");
    // String arguments are kept as they are. Numbers and booleans are turned into their JSON text
    // (5 becomes "5", true becomes "true"). Null, object and array elements are dropped.
    if (auto it = element.find("args"); it != element.end() && it->is_array()) {
        for (const Json& arg : *it) {
            if (arg.is_string()) {
                app.args.push_back(arg.get<std::string>());
            } else if (arg.is_number() || arg.is_boolean()) {
                app.args.push_back(arg.dump());
            }
        }
    }
    app.process_name = text_field(element, "process_name");
    app.source = text_field(element, "source");
    app.icon_source = optional_field(element, "icon_source");
    app.category = optional_field(element, "category");
    app.added_at = text_field(element, "added_at");
    const auto terminal = element.find("terminal");
    // Only a real JSON true sets the flag; the string "true" reads as false.
    app.terminal = terminal != element.end() && terminal->is_boolean() && terminal->get<bool>();
    return app;
}

// A list that is not an array gives no records, and non-object elements are skipped without a
// message.
std::vector<AppRecord> records_from_json(const Json& list) {
    std::vector<AppRecord> apps;
    if (!list.is_array()) return apps;
    for (const Json& element : list) {
        if (auto app = record_from_json(element)) apps.push_back(std::move(*app));
    }
    return apps;
}

std::string app_uid(const AppRecord& app, const platform::Crypto& crypto, const platform::Environment& env) {
    // Uses exe_path, not target(), so records that differ only in their launch target share one
    // uid. A Store address is only trimmed, because norm_path is for file paths.
    const std::string path = is_store_address(app.exe_path) ? std::string(trim(app.exe_path))
                                                            : norm_path(app.exe_path, env);
    return platform::hex(crypto.sha1(lower_text(app.name) + "|" + lower_text(path)));
}

std::string file_name_of(std::string_view path) {
    // Trailing separators go first, so "C:\Games\" gives "Games"; a text made only of separators
    // gives "".
    while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.remove_suffix(1);
    const auto cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string stem_of(std::string_view name) {
    const auto dot = name.rfind('.');
    // A dot at position 0 is not an extension: ".profile" stays whole. Only the last dot counts,
    // so "a.tar.gz" gives "a.tar".
    if (dot == std::string_view::npos || dot == 0) return std::string(name);
    return std::string(name.substr(0, dot));
}

std::string folder_of(std::string_view path) {
    const auto cut = path.find_last_of("/\\");
    if (cut == std::string_view::npos) return {};
    // A separator at position 0 means the root, so "/x" gives "/".
    if (cut == 0) return std::string(path.substr(0, 1));
    // The separator must be kept for a drive root: "C:\x" gives "C:\", because "C:" alone would
    // name the drive's current folder.
    if (cut == 2 && path[1] == ':') return std::string(path.substr(0, 3));  // "C:\"
    return std::string(path.substr(0, cut));
}

}  // namespace vopa::apps
