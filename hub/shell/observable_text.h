// A text value that widgets follow (the status line, the game count).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vopa {

class ObservableText {
  public:
    using Listener = std::function<void(const std::string&)>;

    explicit ObservableText(std::string initial) : value_(std::move(initial)) {}

    const std::string& get() const { return value_; }
    void set(std::string value) {
        value_ = std::move(value);
        const std::string shown = filter_ ? filter_(value_) : value_;
        for (const Listener& listener : listeners_)
            listener(shown);
    }
    // Calls the listener now and on every change.
    void follow(Listener listener) {
        listener(filter_ ? filter_(value_) : value_);
        listeners_.push_back(std::move(listener));
    }
    void clear_listeners() { listeners_.clear(); }
    // Every later value passes through `filter` before widgets see it (e.g. a translator).
    void set_filter(std::function<std::string(const std::string&)> filter) { filter_ = std::move(filter); }

  private:
    std::string value_;
    std::vector<Listener> listeners_;
    std::function<std::string(const std::string&)> filter_;
};

}  // namespace vopa
