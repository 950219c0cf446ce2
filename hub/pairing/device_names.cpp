/*
 * Turns a browser's user agent into a short device name such as "Pixel 8 · Chrome", and cleans any
 * device name text. The agent is cut to 512 bytes; device_of picks a platform or an Android model,
 * browser_of picks the first browser token it finds, and the two are joined with " · ".
 * clean_device_name drops invalid UTF-8, control and direction characters, collapses white space
 * and trims to a limit, and each piece passes through it. When neither device nor browser is
 * found, the translated default device text stands in.
 */
#include "hub/pairing/device_names.h"

#include <array>
#include <cstdint>

#include "hub/pairing/pairing_texts.h"

namespace vopa::pairing {

namespace {

bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The Android model: what follows "Android <version>; " up to ")", ";" or " Build/". Browsers that
// reduce their user agent send "K" there, which names nothing.
std::string android_model(std::string_view agent) {
    const std::size_t android = agent.find("Android");
    if (android == std::string_view::npos) return {};
    const std::size_t first = agent.find("; ", android);
    const std::size_t close = agent.find(')', android);
    // No "; " after "Android", or a ")" that closes the parentheses before it, leaves no model to
    // read.
    if (first == std::string_view::npos || (close != std::string_view::npos && close < first)) return {};
    std::string_view rest = agent.substr(first + 2);
    std::size_t end = rest.find_first_of(";)");
    // Example: "Linux; Android 14; Pixel 8 Build/AB1)" gives rest "Pixel 8 Build/AB1)"; ")" is at
    // 17, " Build/" at 7, so the model is "Pixel 8".
    if (const std::size_t build = rest.find(" Build/"); build < end) end = build;
    std::string_view model = rest.substr(0, end);
    while (!model.empty() && model.back() == ' ')
        model.remove_suffix(1);
    // These tokens name no model, so the caller falls back to a generic Android name.
    if (model.empty() || model == "K" || model == "wv" || model == "Mobile" || model == "Tablet" ||
        model.starts_with("Linux"))
        return {};
    return std::string(model);
}

std::string device_of(std::string_view agent) {
    if (has(agent, "iPhone")) return "iPhone";
    if (has(agent, "iPad")) return "iPad";
    // Android comes before the Linux check because Android agents carry "Linux" as well.
    if (has(agent, "Android")) {
        std::string model = android_model(agent);
        if (!model.empty()) return model;
        // Without a model, "Mobile" in the agent is what separates a phone from a tablet.
        return has(agent, "Mobile") ? "Android-Handy" : "Android-Tablet";
    }
    if (has(agent, "CrOS")) return "Chromebook";
    if (has(agent, "Windows")) return "Windows-PC";
    if (has(agent, "Macintosh")) return "Mac";
    if (has(agent, "Linux")) return "Linux-PC";
    return {};
}

std::string browser_of(std::string_view agent) {
    // Checked in this order: each names the ones after it in its user agent too.
    struct Mark {
        std::string_view token;
        std::string_view name;
    };
    constexpr std::array<Mark, 11> MARKS = {{
        {"SamsungBrowser/", "Samsung Internet"},
        {"EdgA/", "Edge"},
        {"EdgiOS/", "Edge"},
        {"Edg/", "Edge"},
        {"OPR/", "Opera"},
        {"OPiOS/", "Opera"},
        {"FxiOS/", "Firefox"},
        {"Firefox/", "Firefox"},
        {"CriOS/", "Chrome"},
        {"Chrome/", "Chrome"},
        {"Safari/", "Safari"},
    }};
    for (const Mark& mark : MARKS) {
        // The first token found wins, so an Edge agent that also carries "Chrome/" and "Safari/"
        // is named Edge.
        if (has(agent, mark.token)) return std::string(mark.name);
    }
    return {};
}

// The length of the UTF-8 sequence starting with `lead`, 0 for a byte that cannot start one.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    // Continuation bytes, 0xC0, 0xC1 and leads above 0xF4 return 0.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string device_name_from_user_agent(std::string_view user_agent) {
    // The npos limit keeps the whole cleaned agent for the browser search, while the device name
    // gets the default limit.
    const std::string agent = clean_device_name(user_agent.substr(0, 512), std::string::npos);
    const std::string device = clean_device_name(device_of(user_agent.substr(0, 512)));
    const std::string browser = browser_of(agent);
    if (device.empty() && browser.empty()) return translated(texts::DEFAULT_DEVICE);
    if (device.empty()) return browser;
    if (browser.empty()) return device;
    // The joined name is cleaned again, so it is cut to the default limit as a whole.
    return clean_device_name(device + " · " + browser);
}

std::string clean_device_name(std::string_view text, std::size_t limit) {
    std::string out;
    bool space = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequence_length(lead);
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            // A bad or truncated sequence drops only its first byte, so the next byte is tried as
            // a lead.
            ++i;
            continue;
        }
        const std::string_view character = text.substr(i, length);
        i += length;
        // C0 controls, DEL and the C1 controls (U+0080…U+009F) go; white space becomes one space.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
        if (lead == ' ' || lead == '\t' || lead == '\n' || lead == '\r') {
            // White space before anything kept is dropped, and a run of it becomes one pending
            // space, written only before the next kept character.
            space = !out.empty();
            continue;
        }
        if (lead < 0x20 || lead == 0x7F || c1) continue;
        // The line and paragraph separators and the bidirectional controls would rearrange the
        // list around the name.
        if (character == "\u2028" || character == "\u2029" || character == "\u202A" ||
            character == "\u202B" || character == "\u202C" || character == "\u202D" ||
            character == "\u202E" || character == "\u2066" || character == "\u2067" ||
            character == "\u2068" || character == "\u2069")
            continue;
        if (space) out += ' ';
        space = false;
        out += character;
    }
    std::string cut = cut_to_characters(out, limit);
    // Cutting can end on the pending space: "a b" cut to two characters gives "a ", which is
    // trimmed to "a".
    while (!cut.empty() && cut.back() == ' ')
        cut.pop_back();
    return cut;
}

}  // namespace vopa::pairing
