// One entry of the web library ("web_library.json"): a saved online game, a media site or a page kept
// through the save prompt, and its stored JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"

namespace vopa::web {

// A field is empty (std::nullopt) when the entry does not have it as a value of its type. The stored
// file is written back as it was read: `stored` keeps the element with its key order, the fields this
// version does not know and the fields of another type; an element that is no object has no fields and
// is kept there as it is.
struct WebItem {
    std::optional<std::string> id{};  // "user-…" for a detected game, "media-…" for a media site
    std::optional<std::string> name{};
    std::optional<std::string> url{};
    std::optional<std::string> play_url{};  // the page the player opens, when it is not `url`
    std::optional<std::string> description{};
    std::optional<std::string> source{};     // the portal or site it comes from
    std::optional<std::string> cover_url{};  // "" when the page names no picture
    std::optional<std::string> kind{};      // "online_game", a media kind, or a kept page's kind ("web", …)
    std::optional<std::string> saved_at{};  // ISO time of the first save
    std::optional<bool> user_added{};       // added by the user (and so removable)

    Json stored = Json::object();
};

// The field's text, or `fallback` when the entry does not have it or it is empty.
std::string text_or(const std::optional<std::string>& field, std::string_view fallback = {});

// Reads any element of the file; a value that is no object gives an item without fields.
WebItem web_item_from_json(const Json& value);
// The element again: `stored` with the fields written over it, each in its place; a field the stored
// element lacks follows the others, in the order of the struct; a field left empty keeps a value of
// another type that `stored` holds there, and drops one of its own type (the field was cleared).
Json web_item_to_json(const WebItem& item);
// A list of elements; anything but an array gives none.
std::vector<WebItem> web_items_from_json(const Json& list);
Json web_items_to_json(const std::vector<WebItem>& items);

}  // namespace vopa::web
