// The web library and its store.
#include "hub/web/web_library.h"

#include <set>

#include "hub/foundation/constants.h"
#include "hub/foundation/time_format.h"
#include "hub/web/recognition.h"
#include "hub/web/web_link.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

// The built-in online games: none ship with the hub, but every listing and save consults them.
const std::vector<WebItem>& builtin_online_games() {
    // Built once on first call and never filled, so the loops over it in online_games and
    // save_online_game add or match nothing.
    static const std::vector<WebItem> games;
    return games;
}

// Copies every field of `item` over `entry`, keeping the entry's first `saved_at`. The copy goes key by
// key in the item's stored order, so fields the entry lacks follow in the order the item lists them.
void update_entry(WebItem& entry, const WebItem& item) {
    // Keeps the earliest known time: the entry's, else the incoming item's, else now.
    std::string saved_at = text_or(entry.saved_at);
    if (saved_at.empty()) saved_at = text_or(item.saved_at);
    if (saved_at.empty()) saved_at = now_iso();
    // Merging as JSON keeps the keys of both sides that WebItem does not model; the item's keys
    // overwrite the entry's in place and its new keys are appended.
    Json merged = web_item_to_json(entry);
    const Json newer = web_item_to_json(item);
    for (const auto& [key, value] : newer.items())
        merged[key] = value;
    // Reparsed so the typed fields match the merged JSON; saved_at is set afterwards so the item's
    // newer time cannot replace the first one.
    entry = web_item_from_json(merged);
    entry.saved_at = saved_at;
}

bool same_entry(const WebItem& entry, const WebItem& item) {
    const std::string id = text_or(item.id);
    if (!id.empty() && text_or(entry.id) == id) return true;
    const std::string url = normalize_http_url(text_or(item.url));
    return !url.empty() && normalize_http_url(text_or(entry.url)) == url;
}

// Exact comparison: a kind differing only in case is not an online game.
bool is_online_game(const WebItem& item) {
    return text_or(item.kind) == "online_game";
}

}  // namespace

void WebLibrary::load() {
    // A missing file yields the default array; anything other than an array becomes an empty
    // library in web_items_from_json.
    items_ = web_items_from_json(folder_.load_json(folder_.path(WEB_FILE), Json::array()));
}

void WebLibrary::save() {
    folder_.save_json(folder_.path(WEB_FILE), web_items_to_json(items_));
}

// The dedup key is the canonical address, else the id; an item with neither is dropped, and
// built-ins come first, so a library entry repeating a built-in address is hidden.
std::vector<WebItem> WebLibrary::online_games() const {
    std::vector<WebItem> games;
    std::set<std::string> seen;
    const auto add = [&](const WebItem& item) {
        std::string key = normalize_http_url(text_or(item.url));
        if (key.empty()) key = text_or(item.id);
        if (key.empty() || !seen.insert(key).second) return;
        games.push_back(item);
    };
    for (const WebItem& item : builtin_online_games())
        add(item);
    for (const WebItem& item : items_)
        if (is_online_game(item)) add(item);
    return games;
}

std::string WebLibrary::save_online_game(const WebItem& item) {
    const std::string url = normalize_http_url(text_or(item.url));
    // Without a usable address nothing is stored or written.
    if (url.empty()) return translated(texts::GAME_NOT_SAVED);
    // An address that belongs to a built-in game is answered with a message and not saved.
    for (const WebItem& builtin : builtin_online_games()) {
        if (normalize_http_url(text_or(builtin.url)) == url) {
            const std::string name = text_or(builtin.name);
            return texts::game_already_there(name.empty() ? translated(texts::DEFAULT_GAME_NAME) : name);
        }
    }
    // The copy is what gets stored: its address is canonical, its kind is forced, and it is marked
    // as added by the user.
    WebItem copy = item;
    copy.url = url;
    copy.kind = "online_game";
    copy.user_added = true;
    // A play address that is not a web link is never kept (nor one of another type).
    if ((copy.play_url || copy.stored.contains("play_url")) &&
        normalize_http_url(text_or(copy.play_url)).empty())
        copy.play_url = url;

    // Only the first matching entry is updated; later duplicates stay as they are.
    bool updated = false;
    WebItem* found = nullptr;
    for (WebItem& entry : items_) {
        if (is_online_game(entry) && same_entry(entry, copy)) {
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
    // The whole file is rewritten on every change.
    save();
    // The message uses the incoming item's name and source, not the merged entry's.
    std::string name = text_or(item.name);
    std::string source = text_or(item.source);
    return texts::game_saved(updated, name.empty() ? translated(texts::DEFAULT_GAME_NAME) : name,
                             source.empty() ? translated(texts::DEFAULT_SOURCE) : source);
}

void WebLibrary::remove_online_game(const WebItem& item) {
    std::vector<WebItem> kept;
    for (WebItem& entry : items_)
        if (!(is_online_game(entry) && same_entry(entry, item))) kept.push_back(std::move(entry));
    items_ = std::move(kept);
    save();
}

// The item is stored as given: unlike save_online_game, its address is not made canonical and its
// kind is not set, and matching uses the address only, never the id; an empty address is always
// appended.
bool WebLibrary::save_media_site(const WebItem& item) {
    const std::string url = normalize_http_url(text_or(item.url));
    WebItem* found = nullptr;
    for (WebItem& entry : items_) {
        if (is_media_kind(text_or(entry.kind)) && !url.empty() &&
            normalize_http_url(text_or(entry.url)) == url) {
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

void WebLibrary::remove_media_site(const WebItem& item) {
    std::vector<WebItem> kept;
    for (WebItem& entry : items_)
        if (!(is_media_kind(text_or(entry.kind)) && same_entry(entry, item)))
            kept.push_back(std::move(entry));
    items_ = std::move(kept);
    save();
}

void WebLibrary::append_kept_page(const std::string& name, const std::string& url, const std::string& kind) {
    // Appends even when the address is already present; the empty `stored` means the file gets
    // name, url, kind and saved_at in TEXT_FIELDS order.
    items_.push_back(WebItem{.name = name, .url = url, .kind = kind, .saved_at = now_iso()});
    save();
}

bool WebLibrary::has_exact_url(const std::string& url) const {
    for (const WebItem& entry : items_)
        if (text_or(entry.url) == url) return true;
    return false;
}

}  // namespace vopa::web
