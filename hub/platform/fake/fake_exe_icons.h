// Icons handed out from a fixed map, recording which files were asked for, for tests.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "hub/platform/exe_icons.h"

namespace vopa::platform {

class FakeExeIcons final : public ExeIcons {
  public:
    std::map<std::filesystem::path, Bytes> icons;

    Bytes png_for(const std::filesystem::path& file) const override {
        // Callers ask from worker threads.
        std::lock_guard lock(mutex_);
        asked_.push_back(file);
        auto it = icons.find(file);
        return it == icons.end() ? Bytes{} : it->second;
    }
    std::vector<std::filesystem::path> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

  private:
    mutable std::mutex mutex_;
    mutable std::vector<std::filesystem::path> asked_;
};

}  // namespace vopa::platform
