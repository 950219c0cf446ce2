// Interface texts: the lookup the interface side installs, argument filling.
#include "common/ui_text.h"

#include <atomic>

namespace vopa {

namespace {

// A plain function pointer held atomically, so the interface side can install it while other
// threads look texts up.
std::atomic<TextLookup> current_lookup{nullptr};

// The German source with %n and %Ln replaced: the texts of a process without a catalogue.
std::string source_with_count(const char* source, long long count) {
    std::string text = source;
    // A negative count marks a text without a count, and its %n marks are left as they are.
    if (count < 0) return text;
    const std::string number = std::to_string(count);
    for (const std::string_view mark : {"%Ln", "%n"})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
            text.replace(at, mark.size(), number);
    return text;
}

std::string look_up(const UiText& text, long long count) {
    if (const TextLookup lookup = current_lookup.load()) return lookup(text.context, text.source, count);
    return source_with_count(text.source, count);
}

}  // namespace

void set_text_lookup(TextLookup lookup) {
    current_lookup.store(lookup);
}

std::string fill_args(std::string_view text, Args args) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only %1 to %9 are marks. A mark past the last argument gets an index of at least
        // args.size(), so its % is copied: "%1 of %2" with the one argument "3" gives "3 of %2".
        const bool mark = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t index = mark ? static_cast<std::size_t>(text[i + 1] - '1') : args.size();
        if (index < args.size()) {
            filled += *(args.begin() + index);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string translated(const UiText& text, Args args) {
    return fill_args(look_up(text, -1), args);
}

std::string translated_n(const UiText& text, long long count, Args args) {
    // Negative counts are passed as 0, because a negative count means "no count" to look_up.
    return fill_args(look_up(text, count < 0 ? 0 : count), args);
}

}  // namespace vopa
