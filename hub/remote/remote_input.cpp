#include "hub/remote/remote_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/text.h"
#include "hub/remote/remote_texts.h"

namespace vopa::remote {

namespace {

// A JSON number, or a text holding one; nothing for anything else (NaN and infinities included).
std::optional<double> as_number(const Json& value) {
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const std::string text(trim(value.get_ref<const std::string&>()));
        if (text.empty()) return std::nullopt;
        char* end = nullptr;
        number = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::string lower_field(const Json& request, const char* key) {
    const auto found = request.find(key);
    return found != request.end() && found->is_string() ? to_lower_ascii(found->get_ref<const std::string&>()) : "";
}

const Json& field(const Json& request, const char* key) {
    static const Json NONE;
    const auto found = request.find(key);
    return found != request.end() ? *found : NONE;
}

}  // namespace

std::optional<platform::NamedKey> named_key(std::string_view name) {
    using platform::NamedKey;
    static constexpr std::pair<std::string_view, NamedKey> KEYS[] = {
        {"enter", NamedKey::Enter}, {"backspace", NamedKey::Backspace}, {"esc", NamedKey::Esc},
        {"tab", NamedKey::Tab},     {"delete", NamedKey::Delete},       {"home", NamedKey::Home},
        {"end", NamedKey::End},     {"left", NamedKey::Left},           {"up", NamedKey::Up},
        {"right", NamedKey::Right}, {"down", NamedKey::Down},           {"space", NamedKey::Space}};
    const std::string lower = to_lower_ascii(name);
    for (const auto& [key_name, key] : KEYS)
        if (key_name == lower) return key;
    return std::nullopt;
}

std::optional<platform::Modifier> named_modifier(std::string_view name) {
    using platform::Modifier;
    static constexpr std::pair<std::string_view, Modifier> MODIFIERS[] = {
        {"ctrl", Modifier::Ctrl}, {"alt", Modifier::Alt}, {"shift", Modifier::Shift}, {"win", Modifier::Win}};
    const std::string lower = to_lower_ascii(name);
    for (const auto& [modifier_name, modifier] : MODIFIERS)
        if (modifier_name == lower) return modifier;
    return std::nullopt;
}

std::optional<std::vector<platform::Modifier>> modifiers_of(const Json& names) {
    if (names.is_null()) return std::vector<platform::Modifier>{};
    if (!names.is_array()) return std::nullopt;
    constexpr int COUNT = static_cast<int>(platform::Modifier::Win) + 1;
    bool held[COUNT] = {};
    for (const Json& name : names) {
        const auto modifier = named_modifier(name.is_string() ? name.get_ref<const std::string&>() : "");
        if (!modifier) return std::nullopt;
        held[static_cast<int>(*modifier)] = true;
    }
    std::vector<platform::Modifier> modifiers;
    for (int i = 0; i < COUNT; ++i)
        if (held[i]) modifiers.push_back(static_cast<platform::Modifier>(i));
    return modifiers;
}

std::optional<KeyCombination> key_combination(const Json& key, const Json& modifiers) {
    using platform::Modifier;
    using platform::NamedKey;
    auto held = modifiers_of(modifiers);
    if (!held || !key.is_string()) return std::nullopt;
    const std::string name = to_lower_ascii(key.get_ref<const std::string&>());
    const auto holds = [&](Modifier modifier) { return std::ranges::find(*held, modifier) != held->end(); };
    KeyCombination combination{*held, std::nullopt};
    if (const auto named = named_key(name)) {
        if (holds(Modifier::Ctrl) && holds(Modifier::Alt) &&
            (*named == NamedKey::Delete || *named == NamedKey::Backspace))
            return std::nullopt;
        combination.key = *named;
    } else if (name.size() == 1 &&
               ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
        if (!holds(Modifier::Ctrl) && !holds(Modifier::Alt) && !holds(Modifier::Win)) return std::nullopt;
        combination.key = name[0];
    } else if (const auto modifier = named_modifier(name)) {
        if (!holds(*modifier)) combination.modifiers.push_back(*modifier);
    } else {
        return std::nullopt;
    }
    return combination;
}

ScreenPoint map_to_screen(const Json& x, const Json& y, const platform::ScreenRect& screen) {
    auto fx = as_number(x), fy = as_number(y);
    if (x.is_null()) fx = 0.5;
    if (y.is_null()) fy = 0.5;
    if (!fx || !fy) fx = fy = 0.5;
    const double rx = std::clamp(*fx, 0.0, 1.0), ry = std::clamp(*fy, 0.0, 1.0);
    return {screen.left + static_cast<int>(std::floor(rx * std::max(1, screen.width - 1))),
            screen.top + static_cast<int>(std::floor(ry * std::max(1, screen.height - 1)))};
}

std::u16string text_units(std::string_view utf8) {
    const std::string valid = repair_utf8(utf8);
    const std::string prefix = utf8_prefix(valid, MAX_TEXT_CHARACTERS);
    std::u16string units;
    for (std::size_t i = 0; i < prefix.size();) {
        const auto byte = static_cast<unsigned char>(prefix[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(prefix[i + k]) & 0x3F);
        i += length;
        if (code >= 0x10000) {
            code -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return units;
}

int wheel_amount(const Json& delta) {
    const auto number = as_number(delta);
    if (!number) return 0;
    return static_cast<int>(std::clamp(std::trunc(*number), -1200.0, 1200.0));
}

bool RemoteInput::within_rate() {
    const SteadyTime now = share_.now();
    if (share_.period() != period_) {  // a new sharing period starts without the old input times
        period_ = share_.period();
        recent_.clear();
    }
    while (!recent_.empty() && now - recent_.front() >= std::chrono::seconds(1))
        recent_.pop_front();
    if (recent_.size() >= MAX_INPUTS_PER_SECOND) return false;
    recent_.push_back(now);
    return true;
}

std::string RemoteInput::refusal(std::string_view login) const {
    if (!share_.sharing()) return translated(texts::SHARING_OFF_INPUT);
    if (!share_.control()) return translated(texts::CONTROL_OFF_INPUT);
    if (!share_.may_control(login)) return translated(texts::CONTROL_NOT_FOR_THIS_LOGIN);
    return "";
}

InputAnswer RemoteInput::handle(const Json& request, std::string_view login) {
    if (std::string refused = refusal(login); !refused.empty()) return {false, std::move(refused)};
    std::lock_guard lock(mutex_);
    if (!within_rate()) return {false, translated(texts::TOO_MANY_INPUTS)};
    return inject(request.is_object() ? request : Json::object());
}

std::string RemoteInput::with_modifiers(const std::vector<platform::Modifier>& modifiers,
                                        const std::function<std::string()>& action) {
    std::string failure;
    std::size_t pressed = 0;
    for (; pressed < modifiers.size() && failure.empty(); ++pressed)
        failure = injector_.modifier(modifiers[pressed], true);
    if (!failure.empty()) --pressed;  // the one that failed is not down
    if (failure.empty()) failure = action();
    while (pressed > 0) {
        const std::string released = injector_.modifier(modifiers[--pressed], false);
        if (failure.empty()) failure = released;
    }
    return failure;
}

InputAnswer RemoteInput::inject(const Json& request) {
    using platform::MouseButton;
    const std::string type = lower_field(request, "type");
    std::string failure;
    if (type == "move" || type == "click" || type == "down" || type == "up") {
        const ScreenPoint point = map_to_screen(field(request, "x"), field(request, "y"), share_.screen_rect());
        const MouseButton button = lower_field(request, "button") == "right" ? MouseButton::Right : MouseButton::Left;
        // Only a click holds modifiers (Ctrl+click); a drag spans requests, and a modifier must not stay
        // down between them.
        const auto modifiers =
            type == "click" ? modifiers_of(field(request, "modifiers")) : std::vector<platform::Modifier>{};
        if (!modifiers) return {false, translated(texts::KEY_NOT_ALLOWED)};
        failure = with_modifiers(*modifiers, [&] {
            std::string error = injector_.move_cursor(point.x, point.y);
            if (error.empty() && (type == "click" || type == "down")) error = injector_.button(button, true);
            if (error.empty() && (type == "click" || type == "up")) error = injector_.button(button, false);
            return error;
        });
    } else if (type == "scroll") {
        if (const int amount = wheel_amount(field(request, "delta")); amount != 0) failure = injector_.wheel(amount);
    } else if (type == "text") {
        const Json& text = field(request, "text");
        if (text.is_string() && !text.get_ref<const std::string&>().empty())
            failure = injector_.type_text(text_units(text.get_ref<const std::string&>()));
    } else if (type == "key") {
        const auto combination = key_combination(field(request, "key"), field(request, "modifiers"));
        if (!combination) return {false, translated(texts::KEY_NOT_ALLOWED)};
        failure = with_modifiers(combination->modifiers, [&] {
            return combination->key ? injector_.press_key(*combination->key) : std::string();
        });
    } else {
        return {false, translated(texts::UNKNOWN_INPUT)};
    }
    if (!failure.empty()) return {false, texts::input_failed(failure)};
    return {true, std::string(texts::INPUT_OK)};
}

}  // namespace vopa::remote
