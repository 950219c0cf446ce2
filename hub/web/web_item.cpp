// One entry of the web library and its stored JSON.
#include "hub/web/web_item.h"

#include <array>

namespace vopa::web {

namespace {

// Pairs a JSON key with a pointer to the matching WebItem member, so reading and writing can walk
// every text field in one loop.
struct TextField {
    const char* key;
    std::optional<std::string> WebItem::*member;
};

// The text fields in the order a new entry lists them; `user_added` comes last.
constexpr std::array<TextField, 9> TEXT_FIELDS = {{
    {"id", &WebItem::id},
    {"name", &WebItem::name},
    {"url", &WebItem::url},
    {"play_url", &WebItem::play_url},
    {"description", &WebItem::description},
    {"source", &WebItem::source},
    {"cover_url", &WebItem::cover_url},
    {"kind", &WebItem::kind},
    {"saved_at", &WebItem::saved_at},
}};
// `user_added` is kept out of TEXT_FIELDS because it is the only boolean field, and it is handled
// after the text fields in each direction.
constexpr const char* USER_ADDED = "user_added";

// Answers null for any key that is not one of the nine text fields, including "user_added" and
// keys this code does not know.
const TextField* text_field_of(std::string_view key) {
    for (const TextField& field : TEXT_FIELDS)
        if (key == field.key) return &field;
    return nullptr;
}

}  // namespace

// An engaged but empty string counts as missing: text_or(std::string(""), "x") gives "x".
std::string text_or(const std::optional<std::string>& field, std::string_view fallback) {
    return field && !field->empty() ? *field : std::string(fallback);
}

WebItem web_item_from_json(const Json& value) {
    WebItem item;
    // The element is kept before any check, so a number, array or null element comes back
    // unchanged from web_item_to_json.
    item.stored = value;
    if (!value.is_object()) return item;
    // A key holding a non-string value leaves the field as std::nullopt; that value lives on only
    // in `stored`.
    for (const TextField& field : TEXT_FIELDS)
        if (const auto found = value.find(field.key); found != value.end() && found->is_string())
            item.*field.member = found->get<std::string>();
    if (const auto found = value.find(USER_ADDED); found != value.end() && found->is_boolean())
        item.user_added = found->get<bool>();
    return item;
}

Json web_item_to_json(const WebItem& item) {
    // For a non-object `stored`, fields set on the item are not written; the element is returned
    // as read.
    if (!item.stored.is_object()) return item.stored;
    Json out = Json::object();
    // Keys are visited in `stored` order, so a field that already exists keeps its place: stored
    // {"b":1,"name":"x"} with name "y" gives {"b":1,"name":"y"}.
    for (const auto& [key, value] : item.stored.items()) {
        if (const TextField* field = text_field_of(key)) {
            if (const auto& text = item.*field->member) {
                out[key] = *text;
            } else if (!value.is_string()) {
                out[key] = value;  // of another type: kept; a text there was cleared and is left out
            }
        } else if (key == USER_ADDED) {
            if (item.user_added) {
                out[key] = *item.user_added;
            } else if (!value.is_boolean()) {
                out[key] = value;
            }
        } else {
            out[key] = value;
        }
    }
    // Fields that `stored` never had are appended after every copied key, in TEXT_FIELDS order.
    for (const TextField& field : TEXT_FIELDS)
        if (const auto& text = item.*field.member; text && !item.stored.contains(field.key))
            out[field.key] = *text;
    // Appended last, after any text fields that were new.
    if (item.user_added && !item.stored.contains(USER_ADDED)) out[USER_ADDED] = *item.user_added;
    return out;
}

std::vector<WebItem> web_items_from_json(const Json& list) {
    std::vector<WebItem> items;
    if (!list.is_array()) return items;
    // Each array element yields exactly one item, non-objects included, so the final size is
    // known.
    items.reserve(list.size());
    for (const Json& element : list)
        items.push_back(web_item_from_json(element));
    return items;
}

Json web_items_to_json(const std::vector<WebItem>& items) {
    Json list = Json::array();
    for (const WebItem& item : items)
        list.push_back(web_item_to_json(item));
    return list;
}

}  // namespace vopa::web
