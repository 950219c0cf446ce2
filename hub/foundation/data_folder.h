// The hub's data folder: where each store lives, and the two store primitives every owner uses.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>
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

    // The parsed store, or `fallback` when it is missing or cannot be read. A file that exists but is
    // not JSON is moved aside as it is ("<name>.broken-<timestamp>", the newest KEEP_BROKEN kept), so
    // that nothing overwrites what the user had; when `fallback` is a list or a map, the elements or
    // members that still read on their own are answered and written back as the store.
    Json load_json(const std::filesystem::path& path, const Json& fallback) const;

    // A store moved aside by load_json.
    struct SetAside {
        std::string file;           // the store's file name
        std::string kept_as;        // the file name it was moved to
        std::size_t recovered = 0;  // the entries read from it that the store goes on with
    };
    // The stores moved aside since the last call; each is told once.
    std::vector<SetAside> take_set_aside() const;
    // Tells `listener` of every store moved aside from now on, on the thread that loaded it; those
    // moved aside before are told at once. An empty listener ends the telling.
    void on_set_aside(std::function<void(const SetAside&)> listener) const;

    static constexpr std::size_t KEEP_BROKEN = 5;

    // Creates the folder and checks that a file can be written in it; answers the reason when not.
    std::optional<std::string> check_writable() const;

    // Writes a whole store atomically and never reports an error. For the settings file the four
    // secret values go to the protected file and are written as empty text. Writes of one store
    // are serialised, whichever thread makes them.
    void save_json(const std::filesystem::path& path, const Json& data);

    // The secret settings from the protected file; an empty map on any failure.
    Json load_secure_settings() const;
    // Writes (or, with no secret left, deletes) the protected file from the secret keys of `settings`.
    void save_secure_settings(const Json& settings);

  private:
    std::mutex& lock_for(const std::filesystem::path& path) const;
    bool is_settings_file(const std::filesystem::path& path) const;
    // Moves a damaged store aside and tells of it; false when it could not be moved.
    bool set_aside(const std::filesystem::path& path, std::size_t recovered) const;

    std::filesystem::path root_;
    const platform::SecretProtector& secrets_;

    mutable std::mutex locks_mutex_;
    mutable std::mutex set_aside_mutex_;
    mutable std::vector<SetAside> set_aside_;
    mutable std::function<void(const SetAside&)> set_aside_listener_;
    mutable std::map<std::filesystem::path, std::unique_ptr<std::mutex>> locks_;
};

}  // namespace vopa
