// The hub's data folder: where each store lives, and the two store primitives every owner uses.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "common/json.h"
#include "hub/platform/secret_protector.h"
#include "hub/platform/system_info.h"

namespace vopa {

class DataFolder {
  public:
    DataFolder(std::filesystem::path root, const platform::SecretProtector& secrets);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // "<roaming application data>/VopaGameHub".
    static std::filesystem::path locate(const platform::SystemInfo& system);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path path(std::string_view entry) const { return root_ / entry; }
    // Creates the folder with all missing parents; false when that fails.
    bool ensure_exists() const;

    Json load_json(const std::filesystem::path& path, const Json& fallback) const;

    // Writes a whole store atomically and never reports an error. For the settings file the four
    // secret values go to the protected file and are written as empty text. Writes of one store
    // are serialised, whichever thread makes them.
    void save_json(const std::filesystem::path& path, const Json& data);

    // The secret settings from the protected file; an empty map on any failure.
    Json load_secure_settings() const;
    // Writes (or, with no secret left, deletes) the protected file from the secret keys of `settings`.
    void save_secure_settings(const Json& settings);

  private:
    std::mutex& lock_for(const std::filesystem::path& path);

    std::filesystem::path root_;
    const platform::SecretProtector& secrets_;
    std::mutex locks_mutex_;
    std::map<std::filesystem::path, std::unique_ptr<std::mutex>> locks_;
};

}  // namespace vopa
