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
    std::string press_key(NamedKey key) override { return record("key " + std::to_string(static_cast<int>(key))); }
    std::string type_text(const std::u16string& text) override {
        std::string units;
        for (char16_t unit : text)
            units += (units.empty() ? "" : " ") + std::to_string(static_cast<unsigned>(unit));
        return record("text " + units);
    }

    // Every later input fails with `description` ("" lets them succeed again).
    void fail_with(std::string description) {
        std::lock_guard lock(mutex_);
        failure_ = std::move(description);
    }
    std::vector<std::string> inputs() const {
        std::lock_guard lock(mutex_);
        return inputs_;
    }

  private:
    std::string record(std::string line) {
        std::lock_guard lock(mutex_);
        if (!failure_.empty()) return failure_;
        inputs_.push_back(std::move(line));
        return "";
    }

    mutable std::mutex mutex_;
    std::vector<std::string> inputs_;
    std::string failure_;
};

}  // namespace vopa::platform
