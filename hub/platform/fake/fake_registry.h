// An in-memory registry for tests: keys are addressed by root, view and a case-insensitive path.
#pragma once

#include <algorithm>
#include <map>
#include <tuple>

#include "common/text.h"
#include "hub/platform/registry.h"

namespace vopa::platform {

class FakeRegistry final : public Registry {
  public:
    // Adds a value (and creates the key with all its parents). An empty name sets the default value.
    void set(RegistryRoot root, const std::string& key, const std::string& name, RegistryValue value,
             RegistryView view = RegistryView::Default) {
        add_key(root, key, view);
        values_[{root, view_of(view), lower(trim(key)), lower(name)}] = std::move(value);
    }

    void add_key(RegistryRoot root, const std::string& key, RegistryView view = RegistryView::Default) {
        std::string path = trim(key);
        while (!path.empty()) {
            keys_[{root, view_of(view), lower(path)}] = path;
            auto cut = path.rfind('\\');
            if (cut == std::string::npos) break;
            path.resize(cut);
        }
    }

    std::optional<RegistryValue> read(RegistryRoot root, const std::string& key, const std::string& name,
                                      RegistryView view) const override {
        auto it = values_.find({root, view_of(view), lower(trim(key)), lower(name)});
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    std::vector<std::string> subkeys(RegistryRoot root, const std::string& key,
                                     RegistryView view) const override {
        const std::string parent = lower(trim(key)) + "\\";
        std::vector<std::string> names;
        for (const auto& [id, original] : keys_) {
            const auto& [r, v, path] = id;
            if (r != root || v != view_of(view) || !path.starts_with(parent)) continue;
            if (path.find('\\', parent.size()) != std::string::npos) continue;
            names.push_back(original.substr(parent.size()));
        }
        return names;
    }

  private:
    // On a 64-bit system the default view of a 64-bit program is the 64-bit view.
    static RegistryView view_of(RegistryView view) {
        return view == RegistryView::Default ? RegistryView::Registry64 : view;
    }
    static std::string lower(const std::string& text) { return to_lower_ascii(text); }
    static std::string trim(const std::string& key) {
        auto begin = key.find_first_not_of('\\');
        auto end = key.find_last_not_of('\\');
        return begin == std::string::npos ? std::string() : key.substr(begin, end - begin + 1);
    }

    std::map<std::tuple<RegistryRoot, RegistryView, std::string>, std::string> keys_;
    std::map<std::tuple<RegistryRoot, RegistryView, std::string, std::string>, RegistryValue> values_;
};

}  // namespace vopa::platform
