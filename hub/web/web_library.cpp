// The web library and its store.
#include "hub/web/web_library.h"

#include <set>

#include "hub/foundation/constants.h"
#include "hub/foundation/time_format.h"
#include "hub/web/recognition.h"
#include "hub/web/web_link.h"
#include "hub/web/web_pages.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

std::string text_field(const Json& item, const char* key) {
    if (!item.is_object()) return "";
    const auto found = item.find(key);
    return found != item.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The built-in online games: none ship with the hub, but every listing and save consults them.
const std::vector<Json>& builtin_online_games() {
    static const std::vector<Json> games;
    return games;
}

// Copies every field of `item` over `entry`, keeping the entry's first `saved_at`.
void update_entry(Json& entry, const Json& item) {
    std::string saved_at = text_field(entry, "saved_at");
    if (saved_at.empty()) saved_at = text_field(item, "saved_at");
    if (saved_at.empty()) saved_at = now_iso();
    for (const auto& [key, value] : item.items())
        entry[key] = value;
    entry["saved_at"] = saved_at;
}

bool same_entry(const Json& entry, const Json& item) {
    const std::string id = text_field(item, "id");
    if (!id.empty() && text_field(entry, "id") == id) return true;
    const std::string url = normalize_http_url(text_field(item, "url"));
    return !url.empty() && normalize_http_url(text_field(entry, "url")) == url;
}

}  // namespace

void WebLibrary::load() {
    Json loaded = folder_.load_json(folder_.path(WEB_FILE), Json::array());
    items_ = loaded.is_array() ? std::move(loaded) : Json::array();
}

void WebLibrary::save() {
    folder_.save_json(folder_.path(WEB_FILE), items_);
}

std::vector<Json> WebLibrary::online_games() const {
    std::vector<Json> games;
    std::set<std::string> seen;
    const auto add = [&](const Json& item) {
        std::string key = normalize_http_url(text_field(item, "url"));
        if (key.empty()) key = text_field(item, "id");
        if (key.empty() || !seen.insert(key).second) return;
        games.push_back(item);
    };
    for (const Json& item : builtin_online_games())
        add(item);
    for (const Json& item : items_)
        if (kind_of(item) == "online_game") add(item);
    return games;
}

std::string WebLibrary::save_online_game(const Json& item) {
    const std::string url = normalize_http_url(text_field(item, "url"));
    if (url.empty()) return translated(texts::GAME_NOT_SAVED);
    for (const Json& builtin : builtin_online_games()) {
        if (normalize_http_url(text_field(builtin, "url")) == url) {
            const std::string name = text_field(builtin, "name");
            return texts::game_already_there(name.empty() ? translated(texts::DEFAULT_GAME_NAME) : name);
        }
    }
    Json copy = item.is_object() ? item : Json::object();
    copy["url"] = url;
    copy["kind"] = "online_game";
    copy["user_added"] = true;
    // A play address that is not a web link is never kept.
    if (copy.contains("play_url") && normalize_http_url(text_field(copy, "play_url")).empty())
        copy["play_url"] = url;

    bool updated = false;
    Json* found = nullptr;
    for (Json& entry : items_) {
        if (kind_of(entry) == "online_game" && same_entry(entry, copy)) {
            found = &entry;
            break;
        }
    }
    if (found == nullptr) {
        items_.push_back(copy);
    } else {
        update_entry(*found, copy);
        updated = true;
    }
    save();
    std::string name = text_field(item, "name");
    std::string source = text_field(item, "source");
    return texts::game_saved(updated, name.empty() ? translated(texts::DEFAULT_GAME_NAME) : name,
                             source.empty() ? translated(texts::DEFAULT_SOURCE) : source);
}

void WebLibrary::remove_online_game(const Json& item) {
    Json kept = Json::array();
    for (Json& entry : items_)
        if (!(kind_of(entry) == "online_game" && same_entry(entry, item))) kept.push_back(std::move(entry));
    items_ = std::move(kept);
    save();
}

bool WebLibrary::save_media_site(const Json& item) {
    const std::string url = normalize_http_url(text_field(item, "url"));
    Json* found = nullptr;
    for (Json& entry : items_) {
        if (is_media_kind(kind_of(entry)) && !url.empty() &&
            normalize_http_url(text_field(entry, "url")) == url) {
            found = &entry;
            break;
        }
    }
    const bool updated = found != nullptr;
    if (updated) {
        update_entry(*found, item);
    } else {
        items_.push_back(item);
    }
    save();
    return updated;
}

void WebLibrary::remove_media_site(const Json& item) {
    Json kept = Json::array();
    for (Json& entry : items_)
        if (!(is_media_kind(kind_of(entry)) && same_entry(entry, item))) kept.push_back(std::move(entry));
    items_ = std::move(kept);
    save();
}

void WebLibrary::append_kept_page(const std::string& name, const std::string& url, const std::string& kind) {
    items_.push_back(Json{{"name", name}, {"url", url}, {"kind", kind}, {"saved_at", now_iso()}});
    save();
}

bool WebLibrary::has_exact_url(const std::string& url) const {
    for (const Json& entry : items_)
        if (text_field(entry, "url") == url) return true;
    return false;
}

}  // namespace vopa::web
