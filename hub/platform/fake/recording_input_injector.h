// An input injector for tests that records every injected input as one readable line.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "hub/platform/input_injector.h"

namespace vopa::platform {

class RecordingInputInjector final : public InputInjector {
  public:
    std::string move_cursor(int x, int y) override {
        return record("move " + std::to_string(x) + " " + std::to_string(y));
    }
    std::string button(MouseButton button, bool down) override {
        return record(std::string(button == MouseButton::Right ? "right" : "left") + (down ? " down" : " up"));
    }
    std::string wheel(int amount) override { return record("wheel " + std::to_string(amount)); }
    // A named key by its number, a letter or digit as itself.
    std::string press_key(Key key) override {
        if (const char* character = std::get_if<char>(&key))
            return record("key " + std::string(1, *character));
        return record("key " + std::to_string(static_cast<int>(std::get<NamedKey>(key))));
    }
    std::string modifier(Modifier modifier, bool down) override {
        static constexpr const char* NAMES[] = {"ctrl", "alt", "shift", "win"};
        return record(std::string(NAMES[static_cast<int>(modifier)]) + (down ? " down" : " up"));
    }
    std::string type_text(const std::u16string& text) override {
        std::string units;
        for (char16_t unit : text)
            units += (units.empty() ? "" : " ") + std::to_string(static_cast<unsigned>(unit));
        return record("text " + units);
    }

    // Every later input fails with `description` ("" lets them succeed again); with `only`, just the
    // inputs whose line starts with it.
    void fail_with(std::string description, std::string only = "") {
        std::lock_guard lock(mutex_);
        failure_ = std::move(description);
        failing_ = std::move(only);
    }
    std::vector<std::string> inputs() const {
        std::lock_guard lock(mutex_);
        return inputs_;
    }

  private:
    std::string record(std::string line) {
        std::lock_guard lock(mutex_);
        if (!failure_.empty() && line.starts_with(failing_)) return failure_;
        inputs_.push_back(std::move(line));
        return "";
    }

    mutable std::mutex mutex_;
    std::vector<std::string> inputs_;
    std::string failure_;
    std::string failing_;
};

}  // namespace vopa::platform
