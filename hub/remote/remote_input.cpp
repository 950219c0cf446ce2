#include "hub/remote/remote_input.h"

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

InputAnswer RemoteInput::handle(const Json& request, std::string_view login) {
    if (!share_.sharing()) return {false, std::string(texts::SHARING_OFF_INPUT)};
    if (!share_.control()) return {false, std::string(texts::CONTROL_OFF_INPUT)};
    if (!share_.may_control(login)) return {false, std::string(texts::CONTROL_NOT_FOR_THIS_LOGIN)};
    std::lock_guard lock(mutex_);
    if (!within_rate()) return {false, std::string(texts::TOO_MANY_INPUTS)};
    return inject(request.is_object() ? request : Json::object());
}

InputAnswer RemoteInput::inject(const Json& request) {
    using platform::MouseButton;
    const std::string type = lower_field(request, "type");
    std::string failure;
    if (type == "move" || type == "click" || type == "down" || type == "up") {
        const ScreenPoint point = map_to_screen(field(request, "x"), field(request, "y"), share_.screen_rect());
        const MouseButton button = lower_field(request, "button") == "right" ? MouseButton::Right : MouseButton::Left;
        failure = injector_.move_cursor(point.x, point.y);
        if (failure.empty() && (type == "click" || type == "down")) failure = injector_.button(button, true);
        if (failure.empty() && (type == "click" || type == "up")) failure = injector_.button(button, false);
    } else if (type == "scroll") {
        if (const int amount = wheel_amount(field(request, "delta")); amount != 0) failure = injector_.wheel(amount);
    } else if (type == "text") {
        const Json& text = field(request, "text");
        if (text.is_string() && !text.get_ref<const std::string&>().empty())
            failure = injector_.type_text(text_units(text.get_ref<const std::string&>()));
    } else if (type == "key") {
        const Json& name = field(request, "key");
        const auto key = named_key(name.is_string() ? name.get_ref<const std::string&>() : "");
        if (!key) return {false, std::string(texts::KEY_NOT_ALLOWED)};
        failure = injector_.press_key(*key);
    } else {
        return {false, std::string(texts::UNKNOWN_INPUT)};
    }
    if (!failure.empty()) return {false, std::string(texts::INPUT_FAILED) + failure};
    return {true, std::string(texts::INPUT_OK)};
}

}  // namespace vopa::remote
