// An environment made of a fixed map, for tests.
#pragma once

#include <map>

#include "hub/platform/environment.h"

namespace vopa::platform {

// Answers environment lookups from a map that tests fill through the constructor, set and unset;
// get hands back a copy of the stored value.
class FakeEnvironment final : public Environment {
  public:
    FakeEnvironment() = default;
    FakeEnvironment(std::initializer_list<std::pair<const std::string, std::string>> values)
        : values_(values) {}
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void unset(const std::string& name) { values_.erase(name); }
    std::optional<std::string> get(std::string_view name) const override {
        // The map compares names exactly, so lookups here are case-sensitive even where the
        // system's are not.
        auto it = values_.find(std::string(name));
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace vopa::platform
